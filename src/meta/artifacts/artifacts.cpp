/*
 * Connects the artifact table with the player's record, where levels, shards and enhancements are
 * kept by artifact id. `Gacha` adds shards, the panel lists one item for each row, and the slot
 * shows the one active artifact and its remaining time.
 */
#include "foundation/random_ex.h"
#include "foundation/transform_ex.h"
#include "game/records/hero_data.h"
#include "game/tables/game_data.h"
#include "meta/artifacts/artifact_slot.h"
#include "meta/artifacts/artifacts_panel.h"
#include "meta/collections/collection_rules.h"

using Collections::hero;

int ArtifactMeta::GetLevel() const { return hero().art_lvs.at(id); }
void ArtifactMeta::InitToSlot(ItemSlot* slot, int count) const { Collections::FillSlot(slot, GetIcon(), count); }

std::pair<const ArtifactMeta*, int> ArtifactMeta::Gacha(float bet, bool adding) {
  // The drawn row is looked up again by id, so the returned pointer leads into the table itself,
  // whose rows last for the run.
  const ArtifactMeta& artifact = GameData::meta().artf.at(RandomEx::Sample(GameData::meta().artf).id);
  const int count = Collections::DrawCount(bet);
  if (adding) Collections::AddTo(hero().art_inv.at(artifact.id), count);
  return {&artifact, count};
}

std::shared_ptr<ArtifactData> ArtifactData::New(const ChoiceData& choice) {
  // Fixed by the level at this moment; a later level does not lengthen an artifact that is already
  // active.
  const int seconds = BuffData::DurationForOwnedEffect(hero().art_lvs.at(choice.key));
  return std::make_shared<ArtifactData>(ArtifactData{choice.key, static_cast<float>(seconds)});
}

BuffData ArtifactData::GetEquipEffect() const {
  const ArtifactMeta* artifact = GameData::meta().artf.Find(id);
  return artifact ? artifact->GetEquipEffect() : BuffData{};
}

void ArtifactItem::Init(const ArtifactMeta& artifact) {
  meta = &artifact;
  Bind(artifact.GetIcon(), artifact.GetName());
}

ShardItem::Holding ArtifactItem::holding() const {
  // Only 0 for both locks the item: level 0 with one shard is open, and so is level 3 with none
  // left.
  int &level = hero().art_lvs.at(meta->id), &shards = hero().art_inv.at(meta->id);
  return {.id = meta->id,
          .per_level = *meta,
          .active_effect = meta->GetEquipEffect(),
          .level = level,
          .shards = shards,
          .enhancement = hero().art_ehc.at(meta->id),
          .is_locked = level == 0 && shards == 0,
          .shows_level_zero = false,
          .up_event = "up_spr",
          .ehc_event = "ehc_art"};
}

void ArtifactsPanel::Init() {
  UIWindow::Init();
  const auto& table = GameData::meta().artf;
  for (ArtifactItem* item : TransformEx::Pool<ArtifactItem>(tr_content, static_cast<int>(table.size()))) {
    // `items` grows by one each round, so its size is the next id. This needs `items` empty at the
    // start and ids that count up from 0.
    item->Init(table.at(static_cast<int>(items.size())));
    items.push_back(item);
  }
  Refresh();
}

// Points at the stored time itself, so a caller can change it in place; not to be used after
// `Forget`.
float* ArtifactSlot::Remaining() const { return hero().artifact ? &hero().artifact->r : nullptr; }
void ArtifactSlot::Forget() { hero().artifact = nullptr; }

std::optional<ActiveSlot::Boon> ArtifactSlot::Describe() const {
  const ArtifactMeta* artifact = hero().artifact ? GameData::meta().artf.Find(hero().artifact->id) : nullptr;
  if (!artifact) return {};
  return Boon{artifact->GetLevel(), artifact->GetIcon(), artifact->GetName(), artifact->GetEquipEffect()};
}
