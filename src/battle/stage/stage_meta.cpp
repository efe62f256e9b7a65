/*
 * Holds the biomes and the table of normal levels, and turns a level into the biome and species it
 * is fought with. GetNormalMeta finds the row through GetModifiedIndex, then follows the row's
 * names into `stages` and the race table. The results are pointers into those tables, not copies.
 * A misspelt name shows up only when its row is looked up.
 */
#include "battle/stage/stage_meta.h"

#include <stdexcept>

#include "game/tables/game_data.h"

namespace {

enum class Ground { Solid, Floating, Trapped };

// The key goes in twice, as the map's key and as the record's own. For "lake", Floating gives
// `isFloating` true and `trap` false; no biome built here can have both.
std::pair<std::string, StageMeta> Biome(const char* key, Color light, Ground ground) {
  return {key, {key, light, ground == Ground::Floating, ground == Ground::Trapped}};
}

// Scans by nick because the table is keyed by id. If a nick occurs twice the first entry wins, and
// the result is never null.
const Race* RaceNamed(const std::string& nick) {
  for (const auto& [id, race] : GameData::meta().race) {
    if (race.nick == nick) return &race;
  }
  throw std::runtime_error("The tables have no species '" + nick + "'");
}

}  // namespace

// Each biome named in `meta` needs an entry here, under exactly that key.
const OrderedMap<std::string, StageMeta> StageMeta::stages = {
    Biome("gold", {0.9f, 0.9f, 0.7f, 1}, Ground::Trapped),    Biome("soul", {0.9f, 0.8f, 0.8f, 1}, Ground::Trapped),
    Biome("plain", {0.7f, 0.9f, 0.7f, 1}, Ground::Solid),     Biome("forest", {0.4f, 0.7f, 0.7f, 1}, Ground::Solid),
    Biome("desert", {0.7f, 0.4f, 0.1f, 1}, Ground::Solid),    Biome("barren", {0.6f, 0.4f, 0.4f, 1}, Ground::Solid),
    Biome("volcano", {0.9f, 0.7f, 0.5f, 1}, Ground::Solid),   Biome("snow", {0.6f, 0.6f, 0.9f, 1}, Ground::Solid),
    Biome("rocky", {0.7f, 0.6f, 0.6f, 1}, Ground::Solid),     Biome("crystal", {0.9f, 0.7f, 0.8f, 1}, Ground::Solid),
    Biome("dungeon", {0.9f, 0.9f, 0.9f, 1}, Ground::Solid),   Biome("cave", {0.5f, 0.8f, 0.7f, 1}, Ground::Solid),
    Biome("lake", {0.8f, 0.5f, 0.7f, 1}, Ground::Floating),   Biome("rot", {0.8f, 0.4f, 0.4f, 1}, Ground::Floating),
    Biome("poison", {0.5f, 0.8f, 0.8f, 1}, Ground::Floating),
};

// Four rounds of the same thirteen biomes in the same order. The length is fixed: a further row
// needs the 52 raised here and in the header, and a row too few would leave an empty one at the
// end.
const std::array<StageRow, 52> StageMeta::meta = {{
    {"plain", "slime", "mig", "slime"},
    {"lake", "elWater", "jelly", "elWater"},
    {"rocky", "stoneRock", "wisp", "stoneRock"},
    {"cave", "muddy", "eye", "muddy"},
    {"barren", "stone", "mig", "mig"},
    {"dungeon", "skel", "skella", "skel"},
    {"volcano", "gnoll", "gnolla", "gnoll"},
    {"desert", "elSand", "mig", "elSand"},
    {"forest", "goblin", "goblina", "goblin"},
    {"poison", "zombie", "zombiea", "zombie"},
    {"snow", "stoneIce", "wisp", "stoneIce"},
    {"rot", "nagaRot", "nagaRota", "nagaRot"},
    {"crystal", "lizardman", "lizardmanm", "lizardman"},
    {"plain", "goblin", "goblina", "cactus"},
    {"lake", "naga", "nagaa", "ghostKnight"},
    {"rocky", "ass", "assa", "ass"},
    {"cave", "ratman", "ratbow", "ratman"},
    {"barren", "gnoll", "gnolla", "spider"},
    {"dungeon", "slime", "sword", "skull"},
    {"volcano", "stoneMagma", "wispVolc", "torch"},
    {"desert", "skel", "skella", "leech"},
    {"forest", "slforest", "boar", "xlime"},
    {"poison", "elPoison", "mosq", "mosq"},
    {"snow", "snowman", "wisp", "snowman"},
    {"rot", "elRot", "jellyr", "kani"},
    {"crystal", "stoneCry", "wispCry", "wispCry"},
    {"plain", "goblin", "goblinm", "worm"},
    {"lake", "elWater", "mosq", "ammo"},
    {"rocky", "gnollRock", "gnollRocka", "gnollRock"},
    {"cave", "bat", "ghostKnight", "bat"},
    {"barren", "snake", "mig", "snake"},
    {"dungeon", "mimic", "sword", "mimic"},
    {"volcano", "lizardman", "torch", "lizardmanm"},
    {"desert", "spider", "cactus", "skel"},
    {"forest", "mandra", "wisp", "xlime"},
    {"poison", "elPoison", "mosq", "elPoison"},
    {"snow", "zombieSnow", "zombieSnowa", "zombieSnow"},
    {"rot", "kani", "zombieRot", "zombieRota"},
    {"crystal", "cryzard", "goblinCrym", "cryzard"},
    {"plain", "mandra", "assa", "assa"},
    {"lake", "elWater", "eye", "siren"},
    {"rocky", "ratman", "ratbow", "stonehead"},
    {"cave", "muddy", "zombiea", "zombiea"},
    {"barren", "leech", "mig", "stone"},
    {"dungeon", "sword", "skella", "mino"},
    {"volcano", "torch", "wispVolc", "stoneMagma"},
    {"desert", "spider", "cactus", "skel"},
    {"forest", "mandra", "wisp", "xlime"},
    {"poison", "elPoison", "jellyg", "jellyg"},
    {"snow", "stoneIce", "skull", "stoneIce"},
    {"rot", "spage", "jellyr", "jellyr"},
    {"crystal", "goblinCry", "goblinCrya", "goblinCry"},
}};

// Whole division, then a wrap: levels 0 to 4 give 0, 5 gives 1, 259 gives 51 and 260 gives 0
// again. Levels must not be negative, since the remainder would keep the sign.
int StageMeta::GetModifiedIndex(int level) { return level / StageUnit % static_cast<int>(meta.size()); }

// Level 67 is row 13 (67 / 5), so plain, with goblin and goblina and cactus as the boss.
StageDatas StageMeta::GetNormalMeta(int level) {
  const StageRow& row = meta.at(GetModifiedIndex(level));
  return {&stages.at(row.s), RaceNamed(row.z0), RaceNamed(row.z1), RaceNamed(row.b)};
}
