/*
 * Derives icons, names and upgrade costs of collected items from their ids and levels, so that the
 * tables need not hold them.
 */
#include "game/tables/collection_metas.h"

#include <algorithm>
#include <array>

#include "foundation/data_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"

const Sprite* EquipMeta::GetIcon(EquipType type) const {
  static constexpr std::array<std::string_view, 7> kPrefixes = {"Hero-assets/w", "Hero-assets/t", "Hero-assets/s",
                                                                "Hero-assets/h", "Hero-assets/a", "Neck-assets/n",
                                                                "Ring-assets/r"};
  // The type's value indexes the prefixes: value 5 with id 3 loads "Neck-assets/n3". A value past
  // 6 throws.
  return ResourcesStore::LoadSprite(Format("{0}{1}", kPrefixes.at(static_cast<size_t>(type)), id));
}

// Level 0 needs 20 and level 10 needs 70; from level 36 on it stays at 200.
int EquipMeta::ReqShardToUp(int lv) { return std::min(5 * lv + 20, 200); }
int EquipMeta::ReqGoldToEhc(int lv) { return 5 * lv + 1; }

const Sprite* ArtifactMeta::GetIcon() const { return ResourcesStore::LoadSprite(Format("Artifacts-assets/{0}", id)); }
std::string ArtifactMeta::GetName() const { return StringEx::L(Format("art_{0}", id)); }

std::string ArtifactMeta::GetTargetStatString() const {
  // The order decides: a row that changes both hp and atk is named after hp. Each entry is a
  // field's name and a text key at once.
  for (const char* stat : {"hp", "spd", "rgn", "tuf", "atk", "mag", "acc", "cri", "def", "res", "eva", "crr"}) {
    if (DataEx::GetField<float>(*this, stat) != 0) return StringEx::L(stat);
  }
  return {};
}

const Sprite* GodMeta::GetIcon() const { return ResourcesStore::LoadSprite(Format("Gods-assets/{0}", id)); }
std::string GodMeta::GetName() const { return StringEx::L(Format("god_{0}", id)); }
