/*
 * Checks the way from launch to a running game, and what can stop it: the prologue, the terms, a
 * missing connection, broken tables, a record held elsewhere, an old version or a ban. Backend
 * content is set with operator commands, usually before launch, and ReachTitle then brings the
 * game to its title screen. Further tests cover the shared timers, time factors and muted music.
 */
#include "foundation/shipped_tables.h"
#include "game/device/bgm.h"
#include "game/device/settings.h"
#include "game/gm.h"
#include "game/services/network_mng.h"
#include "game/tables/def.h"
#include "game/tables/game_data.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/online.h"
#include "tests/game/player_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class Startup : public PlayerTest {
 protected:
  /// Launches a device that has seen the prologue, and waits until the title has had time to get ready.
  Driver& ReachTitle() {
    // Has to be written before launch, which then skips the prologue.
    WriteFile("prefs.json", R"({"prologue": 1})");
    Launch().Wait(4);
    return *game;
  }
  void ExpectFailure(const std::string& part) {
    EXPECT_THAT([&] { game->Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(part)));
    // The failure was expected, so the problems it left are cleared.
    Problems::Clear();
  }
};

TEST_F(Startup, APointerHeldThroughThePrologueDoesNotHurryTheGame) {
  Launch().Wait(3.1);
  // The pointer is not released, so it is still down when the stage scene opens; the time scale
  // must stay 1.
  Input::Feed::PointerDown({640, 360});
  game->Wait(2);
  EXPECT_EQ(Scene::name(), "stage");
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Startup, AKoreanDeviceMustAcceptTheTermsBeforeStartShows) {
  options.language = "Korean";
  ReachTitle();
  // The button does not work until the toggle is set, and the start button is missing until the
  // terms are accepted.
  EXPECT_FALSE(game->TryTap("TermPanel/btn_ok"));
  EXPECT_FALSE(Driver::Find("btn_start"));
  game->Tap("TermPanel/toggle");
  game->Tap("TermPanel/btn_ok");
  game->Wait(1);
  EXPECT_FALSE(GM::inst()->has_started());
  game->Tap("btn_start");
  game->Wait(0.1);
  EXPECT_TRUE(GM::inst()->has_started());
}

TEST_F(Startup, TheEditorStartsWithoutATitleAndWithoutSettings) {
  options.game.editor = true;
  ReachTitle();
  // No Start call comes before this: the editor gets there by itself.
  EXPECT_TRUE(GM::inst()->has_started());
}

TEST_F(Startup, StartingOfflineSaysSoAndRecovers) {
  Device::SetReachable(false);
  ReachTitle();
  EXPECT_EQ(NetworkMng::inst()->cnt_loading(), 1);
  ExpectFailure("could not connect");
  Device::SetReachable(true);
  game->Wait(0.1);
  game->Tap("btn_retry");
  game->Start();
  // The loading that was open while offline must be closed by the recovery, or the count would
  // stay above 0.
  EXPECT_EQ(NetworkMng::inst()->cnt_loading(), 0);
}

TEST_F(Startup, BrokenTablesAreNamedAndFetchedAgain) {
  Operate({"config", "v1.0", "{}"});
  Operate({"config", "define", R"({"AutoSaveCycle": 5})"});
  // Only the last entry names something that exists; it removes the node fade under UM, as checked
  // at the end, and the entries before it must not disturb the start.
  Operate({"config", "ban1.0", "nonsense,,UM:missing,UM:fade"});
  ReachTitle();
  ExpectFailure("Table weapon");

  const std::string shipped = ShippedTables(Assets::Root());
  const struct {
    const char *table, *row, *member;
    Json value;
    const char* complaint;
  } faults[] = {
      {"race", "3", "hp", 0, "Table race, row 3"},           {"race", "0", "nick", "nobody", "Table race has no row"},
      {"helm", "7", "id", 8, "Table helm, row 7"},           {"artf", "2", "id", "two", "artf: 2: id"},
      {"race", "5", "atk", 2147483647, "Table race, row 5"}, {"race", "6", "def", 14200, "Table race, row 6"},
      {"race", "2", "cri", -1, "Table race, row 2"},
  };
  for (const auto& fault : faults) {
    // A fresh copy for each fault, so that one complaint cannot hide another.
    Json tables = Json::Parse(shipped);
    // Changes one member of one row. Row 7 of helm with id 8 fails, for example, because the id
    // must match the row's key.
    tables.Find(fault.table)->Find(fault.row)->Set(fault.member, fault.value);
    EXPECT_THAT([&] { GameData::InitMeta(tables.Write()); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fault.complaint)));
  }

  // Odd, but playable: the game starts on them.
  Json odd = Json::Parse(shipped);
  const struct {
    const char *table, *row, *member;
    int value;
  } oddities[] = {{"race", "5", "atk", 301}, {"god", "0", "unlock", 5}, {"god", "4", "unlock", 0}};
  // These changes all go into one copy, which the backend then serves, so the retry must fetch the
  // tables again rather than reuse the empty ones.
  for (const auto& oddity : oddities) odd.Find(oddity.table)->Find(oddity.row)->Set(oddity.member, oddity.value);
  Operate({"config", "v1.0", odd.Write()});
  game->Tap("btn_retry");
  game->Start();
  // The value set through define has reached the game along with the tables.
  EXPECT_EQ(Def::AutoSaveCycle, 5);
  EXPECT_EQ(GameData::meta().raceSortedByUnlock.front().unlock, 0);
  EXPECT_EQ(GameData::meta().race.at(5).atk, 301);
  EXPECT_EQ(GameData::meta().god.at(4).unlock, 0);
  EXPECT_FALSE(Scene::Find("UM")->Find("fade"));
}

TEST_F(Startup, ARecordHeldByAnotherDeviceIsNeitherLoadedNorOverwritten) {
  options.record = Json::Parse(R"({"device": "another", "gem": 5})");
  ReachTitle();
  ExpectFailure("another device");
  EXPECT_FALSE(User::data());
  game.reset();
  // Ending the game normally saves the record. Without a loaded one nothing may be sent, or the
  // other device's record would be overwritten.
  EXPECT_EQ(TimesLogged("user-save"), 0);
}

TEST_F(Startup, AnOutdatedGameQuits) {
  Operate({"config", "min_ver", "1.01"});
  ReachTitle().Wait(3);
  EXPECT_TRUE(Engine::has_quit());
  EXPECT_FALSE(User::data());
}

TEST_F(Startup, ABanQuitsAndEndsWhenItIsLifted) {
  options.record = Json::Object();
  Launch();
  const std::string ban = "black/" + Online::UserId();
  // The value is JSON, so the inner quotes belong to it. The ban is set while the game runs, which
  // has 30 seconds to notice it.
  Operate({"set", ban, R"("cheating")"});
  game->Wait(30);
  EXPECT_TRUE(Engine::has_quit());
  EXPECT_GT(TimesLogged("No Permission : cheating"), 0);
  Online::Drain(5);
  Operate({"remove", ban});
  // With the ban removed, the same user must get through start again.
  Restart("start\nwait 3\nstage");
}

TEST_F(Startup, TimersShareAPeriodAndStopWithTheSlowestFactor) {
  Start();
  std::string ticks;
  GM::AddTimer(0.25f, [&] { ticks += 'a'; });
  GM::AddTimer(0.25f, [&] { ticks += 'b'; });
  // Adding a timer does not fire it at once. In 0.55 seconds the 0.25 period passes twice, and
  // both callbacks run each time in the order they were added.
  EXPECT_EQ(ticks, "");
  game->Wait(0.55);
  EXPECT_EQ(ticks, "abab");

  GM::AddTimeSlower(&Scene::root(), 2);
  // A factor above 1 does not speed the game up. With 0 added the lowest wins and the timers stop;
  // once it is removed the scale is 1 again, although the 2 is still registered.
  EXPECT_EQ(Time::scale(), 1);
  GM::AddTimeSlower(&Scene::world(), 0);
  game->Wait(1);
  EXPECT_EQ(ticks, "abab");
  GM::RemoveTimeSlower(&Scene::world());
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Startup, ANewTrackLeavesMutedMusicMuted) {
  Start();
  EXPECT_FALSE(BGM::IsMute());
  Settings::SetMuteBGM(true);
  // Starting a track must not switch the sound back on.
  BGM::PlayRandom();
  EXPECT_TRUE(BGM::IsMute());
}

}  // namespace
