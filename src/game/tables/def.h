#pragma once

#include <array>
#include <string>

#include "foundation/nickname.h"
#include "foundation/wait_ex.h"
#include "platform/math.h"

class Json;

/// The game's tuning constants.
namespace Def {

// The remote configuration "define" may replace these.

/// Boons that a player takes into a match.
inline int Cnt_Boons_PVP = 5;
/// Minutes between automatic saves.
inline int AutoSaveCycle = 10;
inline int UserLevelMax = 30;
inline int UnitEhcMax = 10;
inline int EnergyMaxDefault = 10;
/// Seconds for one charge of energy.
inline int EnergyCool = 600;
inline int EhcLimit = 10;
inline int EhcChc0 = 100, EhcChc1 = 90, EhcChc2 = 80, EhcChc3 = 70, EhcChc4 = 60;
inline int EhcChc5 = 50, EhcChc6 = 40, EhcChc7 = 30, EhcChc8 = 20, EhcChc9 = 10;
inline int GradeChc0 = 40, GradeChc1 = 40, GradeChc2 = 15, GradeChc3 = 5;
inline int GradeChcF0 = 70, GradeChcF1 = 24, GradeChcF2 = 5, GradeChcF3 = 1;
inline int LvChc1 = 60, LvChc2 = 30, LvChc3 = 8, LvChc4 = 2;

/// Replaces the constants above by the members of the same name. Throws `JsonError` for one that is no integer.
void ReadRemote(const Json& define);

/// The highest stage up to which a player counts as new.
inline constexpr int NewbieProgress = 8;
/// The screen size that windows are laid out against.
inline constexpr Vec2 RESOULUTION{1280, 720};
inline constexpr const auto& RESERVED_NAMES = Nickname::kReserved;
inline constexpr const char* path_leveldata = "Data/data.json";
inline constexpr int SEC_MIN = 60, SEC_HOUR = 3'600, SEC_DAY = 86'400;
/// The longest time away that is rewarded.
inline constexpr int LIMIT_AWAY_SEC = 21'600;
inline constexpr Wait ws_1 = WaitEx::GetWait(1), ws_2 = WaitEx::GetWait(2), ws_3 = WaitEx::GetWait(3);

/// The game's store page, from the settings.
std::string URL_Market();

/// The percentage of success when raising level `lv`.
int GetChanceToEnhance(int lv);
/// Draws the multiplier of one summon: 100, 10, 5 or 1.
int GachaCount();
std::string RandomTip();

std::array<int, 10> EhcChances();
std::array<int, 4> GradeChances();
std::array<int, 4> GradeChancesFree();
/// The farther a player is from `NewbieProgress`, the likelier the high grades.
std::array<int, 4> GradeChancesForNewbie(int stageHigh);
std::array<int, 5> LevelChances();
constexpr float GetOrthographicSize() { return RESOULUTION.x / 100; }

}  // namespace Def
