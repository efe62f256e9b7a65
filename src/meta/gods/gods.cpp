/*
 * Draws gods and their shards, builds the record of an active god, and feeds the gods window and
 * the slot. Levels, shards and the active god sit in the hero's record, while pictures, effects
 * and unlock stages come from the game tables.
 */
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "foundation/transform_ex.h"
#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "meta/collections/collection_rules.h"
#include "meta/gods/god_slot.h"
#include "meta/gods/goddess.h"
#include "meta/gods/gods_panel.h"

using Collections::hero;

int GodMeta::GetLevel() const { return hero().god_lvs.at(id); }
void GodMeta::InitToSlot(ItemSlot* slot, int count) const { Collections::FillSlot(slot, GetIcon(), count); }

std::vector<const GodMeta*> GodMeta::GetAvailables() {
  std::vector<const GodMeta*> gods;
  for (const GodMeta& god : GameData::meta().godArr) {
    // Inclusive: a god that unlocks at 50 can be drawn as soon as stageHigh is 50, the same limit
    // at which its row unlocks.
    if (god.unlock <= User::data()->stageHigh) gods.push_back(&god);
  }
  return gods;
}

std::pair<const GodMeta*, int> GodMeta::Gacha(float bet, bool adding) {
  const std::vector<const GodMeta*> gods = GetAvailables();
  // Before any god is unlocked the result is a null god and a count of 0, which callers must
  // expect.
  if (gods.empty()) return {nullptr, 0};
  const GodMeta* god = RandomEx::Sample(gods);
  const int count = Collections::DrawCount(bet);
  if (adding) Collections::AddTo(hero().god_inv.at(god->id), count);
  return {god, count};
}

std::shared_ptr<GodData> GodData::New(const ChoiceData& choice) {
  // The time is computed once, from the level held at this moment.
  const int seconds = BuffData::DurationForOwnedEffect(hero().god_lvs.at(choice.key));
  return std::make_shared<GodData>(GodData{choice.key, static_cast<float>(seconds)});
}

BuffData GodData::GetEquipEffect() const {
  const GodMeta* god = GameData::meta().god.Find(id);
  return god ? god->e : BuffData{};
}

void GodItem::Init(const GodMeta& god) {
  meta = &god;
  txt_unlock->SetText(StringEx::TagColor(StringEx::LF("Stage {0}", god.unlock), "red"));
  Bind(god.GetIcon(), god.GetName());
}

ShardItem::Holding GodItem::holding() const {
  // Level, shards and enhancement are bound by reference, so changes made through the holding land
  // in the record.
  return {.id = meta->id,
          .per_level = *meta,
          .active_effect = meta->e,
          .level = hero().god_lvs.at(meta->id),
          .shards = hero().god_inv.at(meta->id),
          .enhancement = hero().god_ehc.at(meta->id),
          .is_locked = User::data()->stageHigh < meta->unlock,
          .shows_level_zero = true,
          .up_event = "up_god",
          .ehc_event = "ehc_god"};
}

void GodsPanel::Init() {
  UIWindow::Init();
  const auto& table = GameData::meta().god;
  for (GodItem* item : TransformEx::Pool<GodItem>(tr_content, static_cast<int>(table.size()))) {
    // The number of rows stored so far is the next id, so the table's ids must run from 0 without
    // gaps.
    item->Init(table.at(static_cast<int>(items.size())));
    items.push_back(item);
  }
  Refresh();
}

// Points into the active god itself, so it must not be kept past Forget.
float* GodSlot::Remaining() const { return hero().god ? &hero().god->r : nullptr; }
void GodSlot::Forget() { hero().god = nullptr; }
void GodSlot::OnExpired() { Stage::inst()->god->Init(); }

std::optional<ActiveSlot::Boon> GodSlot::Describe() const {
  const GodMeta* god = hero().god ? GameData::meta().god.Find(hero().god->id) : nullptr;
  if (!god) return {};
  return Boon{god->GetLevel(), god->GetIcon(), god->GetName(), god->e};
}
