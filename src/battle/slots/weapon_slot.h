#pragma once

#include <vector>

#include "battle/slots/hero_boon_icons.h"
#include "platform/format.h"

class HeroWeapon;

/// What the main screen's slots of the spell and the thrown weapon share: an icon, the cooldown, and a row of boons.
class WeaponSlot : public Component {
 public:
  Ref<Image> img_icon, fill_cool;
  Ref<Text> txt_cooldown;
  /// The parent of the boon icons.
  Ref<Node> tr_icons;
  std::vector<Ref<HeroBoonIcons>> icons;

  /// Shows the times left.
  virtual void Refresh() = 0;

  void Awake() override;
  void Start() override;

 protected:
  void ShowCooldown(const HeroWeapon& weapon);

  template <class Boons>
  void ShowBoons(const Boons& boons) {
    for (size_t i = 0; i < icons.size(); ++i) {
      icons[i]->node()->SetActive(false);
      if (i < boons.size()) icons[i]->Init(*boons[i]);
    }
  }

  template <class Boons>
  void ShowTimesLeft(const Boons& boons) {
    for (size_t i = 0; i < icons.size() && i < boons.size(); ++i) icons[i]->txt->SetText(Format("{0:N0}", boons[i]->r));
  }
};
