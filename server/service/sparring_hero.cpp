#include "server/service/sparring_hero.h"

#include <algorithm>

namespace server {
namespace {

/// Players start at a rating of 100, where this leaves the hero a fair match for someone just past the guide.
constexpr int kWeakestRating = 80;
constexpr int kMaxStrength = 5000;
constexpr int kMaxSpirits = 3;
constexpr int kBoonSeconds = 300;

/// In the order of the equipment slots.
constexpr const char* kEquipmentTables[] = {"weapon", "thrown", "sub", "helm", "armor", "neck", "ring"};

/// A level for each row of a collection's table: the first `owned` have `level`, the rest are not owned.
Json Levels(int rows, int owned, int level) {
  Json levels = Json::Array();
  for (int id = 0; id < rows; ++id) levels.Push(id < owned ? level : 0);
  return levels;
}

Json Boon(int id) { return Json::Object({{"id", id}, {"r", kBoonSeconds}}); }

}  // namespace

Json SparringHero(const Json& tables, int rating, std::mt19937_64& random) {
  auto below = [&](int count) { return static_cast<int>(random() % std::max(count, 1)); };
  auto rows = [&](const char* table) { return static_cast<int>(tables[table].Size()); };
  rating = std::clamp(rating, 2, INT32_MAX - 2) + (below(5) - 2);
  int strength = std::clamp(rating - kWeakestRating, 0, kMaxStrength);

  Json hero;
  Json stats;
  int level = strength / 2 + strength * strength / 400;
  for (const char* stat : {"hp", "rgn", "tuf", "atk", "mag", "acc", "cri", "def", "res", "eva", "crr"}) {
    stats.Set(stat, level * (80 + below(41)) / 100);
  }
  hero.Set("stat_soul", stats);

  Json equipment;
  for (const char* table : kEquipmentTables) {
    equipment.Push(std::min(strength / 12 + below(2), std::max(rows(table) - 1, 0)));
  }
  hero.Set("equip_lvs", equipment);
  hero.Set("equip_now", equipment);

  int gods = std::min(strength / 40, rows("god"));
  hero.Set("god_lvs", Levels(rows("god"), gods, 1 + strength / 80));
  hero.Set("god_ehc", Levels(rows("god"), 0, 0));
  if (gods > 0) hero.Set("god", Boon(below(gods)));

  int artifacts = std::min(strength / 20, rows("artf"));
  hero.Set("art_lvs", Levels(rows("artf"), artifacts, 1 + strength / 80));
  hero.Set("art_ehc", Levels(rows("artf"), 0, 0));
  if (artifacts > 0) hero.Set("artifact", Boon(below(artifacts)));

  int races = std::min(1 + strength / 10, rows("race"));
  hero.Set("spr_lvs", Levels(rows("race"), races, 1 + strength / 100));
  Json spirits = Json::Array();
  int first = below(races);
  for (int i = 0; i < std::min({1 + strength / 50, kMaxSpirits, races}); ++i) spirits.Push(Boon((first + i) % races));
  hero.Set("spirits", spirits);

  // No player can take this name: nicknames have no blanks.
  return Json::Object({{"nick", "Sparring Hero"}, {"mmr", rating}, {"hero", hero}});
}

}  // namespace server
