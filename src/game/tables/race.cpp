/*
 * Gives a species its pictures, its text and its numbers as a spirit, and sets the stats of the
 * obstacles. Sprites and name are both looked up by `nick`, while the numbers are worked out
 * afresh from the base points.
 */
#include "game/tables/race.h"

#include <algorithm>

#include "foundation/data_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "platform/resources.h"
#include "platform/utf8.h"

namespace {

constexpr int kLastFrame = 3;

std::string FramePath(const Race& race, int frame) { return Format("Enemies-assets/{0}{1}", race.nick, frame); }

}  // namespace

const OrderedMap<UnitType, Race> Race::abiotics = {
    {UnitType::Rock, {.hp = 15, .tuf = 24, .atk = 5, .def = 12, .res = 12, .crr = 12}},
    {UnitType::Gold, {.hp = 15, .tuf = 24, .atk = 5, .def = 13, .res = 10, .crr = 12}},
    {UnitType::Soul, {.hp = 15, .tuf = 24, .atk = 5, .mag = 6, .def = 10, .res = 13, .crr = 12}},
    {UnitType::Trap, {.hp = 8, .atk = 22, .acc = 22, .cri = 22, .def = 8, .res = 8, .crr = 20}},
    {UnitType::Meteo, {.hp = 99}},
};

const Sprite* Race::GetIcon() const { return ResourcesStore::LoadSprite(FramePath(*this, 0)); }

std::vector<const Sprite*> Race::GetSprites() const {
  // Looks for the highest frame that exists, from 3 down, and takes those below it as present.
  // Frame 0 is not probed, so the list has at least one entry.
  int last = kLastFrame;
  while (last > 0 && !Resources::LoadSprite(FramePath(*this, last))) --last;
  std::vector<const Sprite*> frames;
  for (int frame = 0; frame <= last; ++frame) frames.push_back(ResourcesStore::LoadSprite(FramePath(*this, frame)));
  return frames;
}

std::string Race::GetName() const { return StringEx::L("race_", nick); }

float Race::SpeedForSpirit() const { return static_cast<float>(spd) * 0.04f + 1.248f; }
// The level counts up to 118, where the factor reaches 150. With 15 hp, level 0 gives 15 * 32 *
// 0.001 = 0.48, and level 118 or more gives 2.25.
float Race::HpRateForSpirit(int lv) const { return static_cast<float>(hp * std::min(lv + 32, 150)) * 0.001f; }

std::string Race::ToStatStringAsSpirit(int lv) const {
  std::string lines;
  // The blank `BasicStatLevel` serves only for its field names, each of which must be an int field
  // of `Race` too.
  BasicStatLevel().VisitFields([&](std::string_view stat, int) {
    const int points = DataEx::GetField<int>(*this, stat);
    const float levels = SpiritData::PassiveStatMulti * static_cast<float>(lv) * static_cast<float>(points);
    if (points != 0) lines += Format("{0} <color=lime>+{1:n0}</color>\n", StringEx::L(stat), levels);
  });
  return std::string(Utf8::Trim(lines));
}
