/*
 * Adds, scales and prints stat modifiers, and holds the formulas for what a level costs and gives.
 * One table of field pointers drives the sums, the products and the text, so all three cover the
 * same fields.
 */
#include "game/records/buff_data.h"

#include <algorithm>

#include "foundation/string_ex.h"
#include "platform/utf8.h"

namespace {

struct Modifier {
  std::string_view text_key;
  float BuffData::*field;
};

// A new field of BuffData needs a row here, or sums and products reset it to 0 and the text omits
// it. The order of the rows is the order of the printed lines.
constexpr Modifier kModifiers[] = {{"hp", &BuffData::hp},   {"rgn", &BuffData::rgn}, {"tuf", &BuffData::tuf},
                                   {"spd", &BuffData::spd}, {"atk", &BuffData::atk}, {"mag", &BuffData::mag},
                                   {"acc", &BuffData::acc}, {"cri", &BuffData::cri}, {"def", &BuffData::def},
                                   {"res", &BuffData::res}, {"eva", &BuffData::eva}, {"crr", &BuffData::crr},
                                   {"sac", &BuffData::soul}};

}  // namespace

// Linear in the level: level 10 gives 1.5 times the base.
BuffData BuffData::UpByLevel(int lv) const { return *this * (1 + 0.05f * static_cast<float>(lv)); }

std::string BuffData::ToStringInfo() const {
  if (*this == BuffData()) return StringEx::L("None");
  std::string lines;
  for (const auto& [text_key, field] : kModifiers) {
    if (this->*field != 0)
      lines += Format("{0} <color=lime>{1:n0}%</color>\n", StringEx::L(text_key), this->*field * 100);
  }
  return std::string(Utf8::Trim(lines));
}

// The cap of 200 is reached at level 38.
int BuffData::ReqShardToUp(int lv) { return std::min(5 * lv + 10, 200); }
int BuffData::ReqGoldToEhc(int lv) { return std::min(20 * lv + 10, 3000); }
// Level 0 gets 60 seconds, level 1 already 330, and from level 30 on it stays at 1200.
int BuffData::DurationForOwnedEffect(int lv) { return lv == 0 ? 60 : std::min(300 + 30 * lv, 1200); }

BasicStatLevel BuffData::GetOwnBasicStat(int id, int lv) {
  BasicStatLevel levels;
  // Ids take the stats in rotation. A negative id can leave a negative remainder, which is no
  // index, so it gives no levels.
  if (const int stat = id % BasicStatLevel::kStatCount; stat >= 0) levels[stat] = lv;
  return levels;
}

BuffData& BuffData::operator+=(const BuffData& other) { return *this = *this + other; }

BuffData operator+(const BuffData& a, const BuffData& b) {
  BuffData sum;
  for (const auto& [text_key, field] : kModifiers) sum.*field = a.*field + b.*field;
  return sum;
}

BuffData operator*(const BuffData& buff, float m) {
  BuffData product;
  for (const auto& [text_key, field] : kModifiers) product.*field = buff.*field * m;
  return product;
}

std::optional<BuffData> operator+(const std::optional<BuffData>& a, const std::optional<BuffData>& b) {
  return a && b ? *a + *b : a ? a : b;
}

std::optional<BuffData> operator*(const std::optional<BuffData>& buff, float m) { return buff ? *buff * m : buff; }
