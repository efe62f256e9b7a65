/*
 * Holds small helpers that the collection windows share, for counts in the record, texts and
 * badges. They work on the player's live data and keep no state here. Only the action from
 * PowerToast carries a value from one moment to a later one.
 */
#include "meta/collections/collection_rules.h"

#include "battle/fighters/hero.h"
#include "foundation/number_ex.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/player/user.h"
#include "game/tables/def.h"
#include "meta/artifacts/artifacts_panel.h"
#include "meta/equipment/equip_panel.h"
#include "meta/gods/gods_panel.h"
#include "meta/spirits/spirits_panel.h"
#include "ui/toasts/toast_group.h"
#include "ui/widgets/item_slot.h"
#include "ui/windows/um.h"

using StringEx::L;

namespace Collections {

// Hands out the live record, so writes through it change the player's data.
HeroData& hero() { return User::data()->hero; }

// Adds as doubles, since an int sum could overflow before it is capped: 2147483647 plus 1 stays
// 2147483647.
void AddTo(int& count, int amount) { count = NumberEx::ToInt(static_cast<double>(count) + amount); }
int DrawCount(float bet) { return NumberEx::ToInt(static_cast<float>(Def::GachaCount()) * bet); }

void FillSlot(ItemSlot* slot, const Sprite* icon, int count) {
  slot->NormalSlotBase();
  if (count > 1) slot->txt_5->SetText(StringEx::TagColor(Format("x{0:n0}", count), Colors::kGreen));
  slot->SetIcons(icon);
}

bool MarkShortage(Text& text, bool enough) {
  text.SetColor(enough ? Colors::kWhite : Colors::kRed);
  return enough;
}

Action PowerToast() {
  // Make it before the change and run it once the stats are refreshed: made at 500 and run at 650,
  // it toasts +150.
  return [before = Hero::inst()->GetPower()] {
    const BigNumber power = Hero::inst()->GetPower();
    ToastGroup::Show(Format("{0} {1} +{2}", L("Power"), power, power - before));
  };
}

std::string DescribeLevel(const std::string& owning_effect, int lv) {
  // The effect text must already be the one for this level; only the duration is worked out here.
  return L("Owning Effect") + "\n" + owning_effect + "\n\n" + L("Duration") + "\n" +
         StringEx::TagColor(TimeEx::Seconds_to_Text(BuffData::DurationForOwnedEffect(lv)), "lime");
}

void RefreshBadges() {
  UM::Get<EquipPanel>()->RefreshNoti();
  UM::Get<GodsPanel>()->RefreshNoti();
  UM::Get<ArtifactsPanel>()->RefreshNoti();
  UM::Get<SpiritsPanel>()->RefreshNoti();
}

}  // namespace Collections
