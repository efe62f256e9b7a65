/*
 * Items lie on the field until the hero has run past them, then pay out and rise out of sight. No
 * collider takes part: Update compares positions. The node is hidden, not destroyed, so Init
 * resets it for another use.
 */
#include "battle/fighters/item_object.h"

#include "battle/fighters/hero.h"
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "meta/boons/choice_panel.h"
#include "platform/tween.h"
#include "ui/windows/um.h"

void ItemObject::Init(ItemType type) {
  // Indexed by the type's value, so the order must match ItemType.
  static constexpr const char* kPictures[] = {"BG-assets/item_coin", "BG-assets/item_soul", "BG-assets/item_boon"};
  this->type = type;
  didGet = false;
  // A rise left over from the last pick-up would hide the new item when it completes.
  Tweens::Kill(node());
  node()->name = EnumEx::Name(type);
  spr->material.add = Colors::kBlack;
  spr->SetSprite(ResourcesStore::LoadSprite(kPictures[static_cast<int>(type)]));
  light2d->SetActive(type == ItemType::Choice);
  node()->SetActive(true);
}

void ItemObject::Start() { hero = Hero::inst()->node(); }

void ItemObject::Update() {
  if (!didGet && node()->position().x < hero->position().x) Get();
}

void ItemObject::Get() {
  // Keeps Update from paying again during the 0.2 seconds of the rise.
  didGet = true;
  Stage& stage = *Stage::inst();
  switch (type) {
    case ItemType::Coin: stage.EarnGold(1); break;
    case ItemType::Soul:
      // At level 5, a roll of 12 becomes 18.
      stage.EarnSoul(BigNumber(RandomEx::Random(10, 21)).IncreasePercent(10 * static_cast<float>(stage.level)));
      break;
    case ItemType::Choice: UM::Get<ChoicePanel>()->Show(false, 0, 0); break;
  }
  spr->material.add = Colors::kWhite;
  Tweens::LocalMoveY(node(), 0.1f, 0.2f).OnComplete([this] { node()->SetActive(false); });
}
