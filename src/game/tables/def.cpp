/*
 * Lets the remote configuration overwrite the tuning variables, and turns them and some fixed
 * tables into chances and draws.
 */
#include "game/tables/def.h"

#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "platform/config.h"
#include "platform/record.h"

namespace Def {
namespace {

struct RemoteConstants {
  // The struct has no members of its own. These names mean the namespace's variables, so reading
  // into a temporary changes the constants themselves.
  RECORD_FIELDS(Cnt_Boons_PVP, AutoSaveCycle, UserLevelMax, UnitEhcMax, EnergyMaxDefault, EnergyCool, EhcLimit, EhcChc0,
                EhcChc1, EhcChc2, EhcChc3, EhcChc4, EhcChc5, EhcChc6, EhcChc7, EhcChc8, EhcChc9, GradeChc0, GradeChc1,
                GradeChc2, GradeChc3, GradeChcF0, GradeChcF1, GradeChcF2, GradeChcF3, LvChc1, LvChc2, LvChc3, LvChc4)
};

}  // namespace

void ReadRemote(const Json& define) {
  RemoteConstants constants;
  Records::Read(define, constants);
}

std::string URL_Market() { return Config::Get("url_market"); }

int GetChanceToEnhance(int lv) {
  constexpr int kChances[] = {90, 80, 70, 60, 50, 40, 35, 30, 25, 20, 20, 20, 20, 20, 20};
  // Level 0 succeeds at 90 percent and level 14 at 20; levels outside the table get 10.
  return lv >= 0 && lv < std::ssize(kChances) ? kChances[lv] : 10;
}

int GachaCount() {
  const float roll = RandomEx::Random(0.0f, 100.0f);
  // The bounds add up: 1 percent gives 100, the next 4 give 10, the next 19 give 5 and the
  // remaining 76 give 1.
  return roll < 1 ? 100 : roll < 5 ? 10 : roll < 24 ? 5 : 1;
}

std::string RandomTip() {
  const int count = ParseInt(StringEx::L("tip_length")).value_or(0);
  return StringEx::L("tip_", std::to_string(RandomEx::Random(0, count)));
}

std::array<int, 10> EhcChances() {
  return {EhcChc0, EhcChc1, EhcChc2, EhcChc3, EhcChc4, EhcChc5, EhcChc6, EhcChc7, EhcChc8, EhcChc9};
}

std::array<int, 4> GradeChances() { return {GradeChc0, GradeChc1, GradeChc2, GradeChc3}; }
std::array<int, 4> GradeChancesFree() { return GradeChances(); }

std::array<int, 4> GradeChancesForNewbie(int stageHigh) {
  const int p = NewbieProgress - stageHigh;
  Debug::Log(StringEx::TagColor(std::to_string(p), "cyan"));
  // The shifts cancel out, so the sum stays the same. With the default chances, stage 5 makes p 3
  // and gives 34, 37, 21 and 8, again 100.
  return {GradeChc0 - 2 * p, GradeChc1 - p, GradeChc2 + 2 * p, GradeChc3 + p};
}

std::array<int, 5> LevelChances() { return {0, LvChc1, LvChc2, LvChc3, LvChc4}; }

}  // namespace Def
