/*
 * Builds the tiers of the two passes in code and finds a track by its name.
 */
#include "game/tables/pass_meta.h"

#include <stdexcept>

namespace {

// Goals are multiples of `step`: 5 gives 5, 10 and so on up to 50. `id` stays 0 in each tier.
std::vector<PassMeta> TenTiers(int step) {
  std::vector<PassMeta> tiers;
  for (int tier = 1; tier <= 10; ++tier) {
    tiers.push_back({.req = tier * step, .free = Resource::Rbox(5), .pass = Resource::Gem(300)});
  }
  return tiers;
}

}  // namespace

const std::vector<PassMeta> PassMeta::stageHigh = TenTiers(5);
const std::vector<PassMeta> PassMeta::lv_soul = TenTiers(30);

const std::vector<PassMeta>& PassMeta::Track(std::string_view field_name) {
  if (field_name == "stageHigh") return stageHigh;
  if (field_name == "lv_soul") return lv_soul;
  throw std::invalid_argument("No pass follows '" + std::string(field_name) + "'");
}
