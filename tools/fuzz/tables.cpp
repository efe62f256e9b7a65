// Tables are refused with a reason, or else a record can be fitted to them and every kind of summon drawn from them.

#include "foundation/enum_ex.h"
#include "foundation/shipped_tables.h"
#include "game/tables/game_data.h"
#include "meta/summons/summon_draw.h"
#include "platform/files.h"
#include "tools/fuzz/harness.h"
#include "tools/fuzz/running_game.h"

namespace {

Json shipped;

}  // namespace

/// An input holds only the tables that differ from the shipped ones, which keeps it small.
std::vector<std::string> Fuzz::SetUp() {
  RunningGame();
  shipped = Json::Parse(ShippedTables(Assets::Root()));
  std::vector<std::string> seeds;
  for (const Json::Member& table : shipped.Members()) seeds.push_back(Json::Object({table}).Write());
  return seeds;
}

// No frame is played here: the scene points into the tables that it started with.
void Fuzz::Try(std::string_view input) {
  try {
    const Json changed = Json::Parse(input);
    Json tables = shipped;
    for (const auto& [name, rows] : changed.Members()) tables.Set(name, rows);
    GameData::InitMeta(tables.Write());
  } catch (const std::runtime_error&) {
    return;
  }
  User::Replace(UserData::Default());
  for (const int stage : {0, 1000}) {
    User::data()->stageHigh = stage;
    for (const auto& [kind, name] : EnumEx::Members<SummonType>()) SummonDraw::Of(kind, 100);
    SummonItem::All();
  }
  SpiritData::PassiveStats(std::vector(GameData::meta().race.size(), 50));
}
