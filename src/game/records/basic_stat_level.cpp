/*
 * Runs filling, indexing, summing and adding over one table of member pointers, so these
 * operations cover the same fields in the same order. The table also defines the stat numbers that
 * the index operators take. The text output goes through `VisitFields` instead, because it needs
 * the field names as text keys.
 */
#include "game/records/basic_stat_level.h"

#include <array>

#include "foundation/string_ex.h"
#include "platform/utf8.h"

namespace {

using Self = BasicStatLevel;
// The position is the stat number, so 3 gives `atk`; moving an entry changes what stored or passed
// numbers mean. A missing entry would leave a null pointer at the end.
constexpr std::array<int Self::*, Self::kStatCount> kStats = {&Self::hp,  &Self::rgn, &Self::tuf, &Self::atk,
                                                              &Self::mag, &Self::acc, &Self::cri, &Self::def,
                                                              &Self::res, &Self::eva, &Self::crr};

}  // namespace

BasicStatLevel::BasicStatLevel(int n) {
  for (const auto stat : kStats) this->*stat = n;
}

// `at` throws for a number outside 0 to 10.
int& BasicStatLevel::operator[](int stat) { return this->*kStats.at(stat); }
int BasicStatLevel::operator[](int stat) const { return this->*kStats.at(stat); }

int BasicStatLevel::TotalLevel() const {
  int total = 0;
  for (const auto stat : kStats) total += this->*stat;
  return total;
}

std::string BasicStatLevel::ToStringInfo() const {
  std::string lines;
  BasicStatLevel(*this).VisitFields([&](std::string_view key, int level) {
    if (level != 0) lines += Format("{0} <color=lime>+{1:n0}</color>\n", StringEx::L(key), level);
  });
  // Trimming removes the line break after the last stat.
  return lines.empty() ? StringEx::L("None") : std::string(Utf8::Trim(lines));
}

BasicStatLevel& BasicStatLevel::operator+=(const BasicStatLevel& other) {
  for (const auto stat : kStats) this->*stat += other.*stat;
  return *this;
}

BasicStatLevel operator+(BasicStatLevel a, const BasicStatLevel& b) { return a += b; }

std::optional<BasicStatLevel> operator+(const std::optional<BasicStatLevel>& a,
                                        const std::optional<BasicStatLevel>& b) {
  // Two absent operands give an absent result, not zeros.
  return a && b ? *a + *b : a ? a : b;
}
