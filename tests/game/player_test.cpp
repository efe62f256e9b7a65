/*
 * Plays the real game against its built-in backend to check what happens to a player's record:
 * balances, saving, loading damaged or odd data, time away, day changes, nicknames, ads and
 * reminders. Most tests start with the fight stopped, act through User or the driver, and then
 * compare the record in memory, the stored record or the log. Tests that need a second launch read
 * one answer per command line, counted from 0.
 */
#include "tests/game/player_test.h"

#include <climits>

#include "battle/stage/stage.h"
#include "game/device/text_tools.h"
#include "game/gm.h"
#include "game/services/ads_mng.h"
#include "game/tables/game_data.h"
#include "platform/controls.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/notifications.h"
#include "platform/prefs.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class Player : public PlayerTest {
 protected:
  /// Starts with the fight held still, so that it earns nothing meanwhile.
  UserData& StartStill(std::string_view record = "null") {
    Start(record);
    // Factor 0 held by the root stops game time, so battle income cannot disturb the exact
    // balances compared later.
    GM::AddTimeSlower(&Scene::root(), 0);
    return *User::data();
  }
};

TEST_F(Player, BalancesRefuseWhatTheyCannotTakeAndStopAtTheLargestInt) {
  UserData& record = StartStill();
  std::vector<int> heard;
  User::AddResourceCallback("gold", [&](int change) { heard.push_back(change); });
  EXPECT_TRUE(User::AddResource("gold", 0));
  // A new record holds 100 gold, so 101 is refused and 100 empties it. The callback hears only the
  // accepted, nonzero change.
  EXPECT_FALSE(User::AddResource("gold", -101));
  EXPECT_TRUE(User::AddResource("gold", -100));
  EXPECT_THAT(heard, ElementsAre(-100));
  EXPECT_FALSE(User::AddResourceBig("soul", -20'000));

  // 700 gems plus INT_MAX would overflow; the balance stops at INT_MAX instead.
  EXPECT_TRUE(User::AddResource("gem", INT_MAX));
  EXPECT_EQ(record.gem, INT_MAX);
  for (const char* kind : {"soul", "stageHigh", "nothing"}) EXPECT_FALSE(User::AddResource(kind, 1)) << kind;
  EXPECT_FALSE(User::AddResourceBig("hi_rune", 1));
  EXPECT_EQ(record.stageHigh, 0);
  EXPECT_EQ(TimesLogged("resource is called"), 3);
  User::AddResource("gem", -INT_MAX);
  // The calls above provoke problems on purpose, so they are cleared before the test ends.
  Problems::Clear();
}

TEST_F(Player, AGemChangeSavesTheWholeOperationOnce) {
  UserData& record = StartStill();
  User::AddResource("gem", -100);
  User::AddResource("gem", -100);
  // The rune is set after both gem changes and without a save call. It still reaches the store,
  // because the save is written later, and the two changes share one write: 700 - 200 = 500.
  record.rune = 7;
  game->Wait(0.2);
  EXPECT_EQ(StoredRecord()["gem"], Json(500));
  EXPECT_EQ(StoredRecord()["rune"], Json(7));
  EXPECT_EQ(TimesLogged("saved at"), 1);
}

TEST_F(Player, AFailedSaveIsNotReportedAndQuittingSavesOnce) {
  StartStill().rune = 9;
  Device::SetReachable(false);
  User::Save(true);
  game->Wait(0.2);
  // The success line may appear only once the store has taken the record, so an unreachable
  // backend leaves none.
  EXPECT_EQ(TimesLogged("saved at"), 0);
  Device::SetReachable(true);
  Problems::Clear();

  const std::vector<Json> answers = Restart("start\nrecord", "--seed 2");
  EXPECT_EQ(TimesLogged("saved at"), 1);
  // Entry 1 answers the second command, record; the rune left unsaved while offline was written on
  // quitting.
  EXPECT_EQ(answers.at(1)["record"]["rune"], Json(9));
}

TEST_F(Player, TheAutosaveComesAfterTenMinutes) {
  UserData& record = StartStill();
  // Starting 9 minutes after the last save, 55 seconds stay short of ten minutes and the next 40
  // pass it.
  record.dt_saved = DateTime::Now().AddMinutes(-9);
  game->Wait(55);
  EXPECT_EQ(TimesLogged("saved at"), 0);
  game->Wait(40);
  EXPECT_EQ(TimesLogged("saved at"), 1);
}

TEST_F(Player, ALocalRecordIsEncipheredAndAnUnreadableOneSetAside) {
  // Both files have to exist before launch. With the server off, the record lives in the
  // preferences under Reporter, and its text there cannot be read as a record, so it is moved
  // aside.
  WriteFile("settings.ini", "use_server = false\nencipher_record = true\nrecord_password = sesame");
  WriteFile("prefs.json", R"({"Reporter": "damaged"})");
  StartStill().rune = 9;
  EXPECT_EQ(Files::Read(PathOf("Reporter.unreadable")), "damaged");
  Problems::Clear();
  User::Save(true);
  game->Wait(0.1);
  EXPECT_THAT(Driver::WidgetList("ToastGroup").Write(), HasSubstr("Done!"));
  EXPECT_THAT(Prefs::GetString("Reporter"), Not(HasSubstr("rune")));
  EXPECT_EQ(Restart("start\nrecord").at(1)["record"]["rune"], Json(9));
}

TEST_F(Player, ADamagedStoreAndSecretAreMendedAndThePlayerToldOnceInHisLanguage) {
  StartStill().rune = 9;
  User::Save(false);
  game->Wait(0.1);
  // The game must end before its database file is overwritten from outside.
  game.reset();
  {
    // Opening for both reading and writing keeps the existing content, so only 4096 bytes in the
    // middle are damaged.
    std::fstream store(PathOf("backend.db"), std::ios::in | std::ios::out | std::ios::binary);
    store.seekp(std::filesystem::file_size(PathOf("backend.db")) / 2) << std::string(4096, '\x5a');
  }
  WriteFile("device.secret", std::string(64, 'g'));

  // Six commands give answers 0 to 5: the first ui, at 1, shows the message about the store, the
  // second, at 4, the one about the device secret, and 5 is the record.
  const std::string look = "wait 1\nui\nstart\nwait 1\nui\nrecord";
  std::vector<Json> answers = PlayApart(options.game.data_dir, look, "--language Korean");
  EXPECT_THAT(answers.at(1).Write(), HasSubstr("게임 데이터가 손상되어 따로 보관했습니다."));
  EXPECT_THAT(answers.at(4).Write(), HasSubstr("device.secret 파일이 손상되어 따로 보관했습니다."));
  EXPECT_EQ(answers.at(5)["record"]["rune"], Json(9));
  EXPECT_TRUE(Files::Exists(PathOf("backend.db.damaged")) && Files::Exists(PathOf("device.secret.damaged")));

  // A second run on the mended folder must show neither message.
  answers = PlayApart(options.game.data_dir, look, "--language Korean");
  EXPECT_THAT(answers.at(1).Write() + answers.at(4).Write(), Not(HasSubstr("손상")));
}

TEST_F(Player, TimeAwayIsPaidOnceByTheWholeMinuteUpToSixHours) {
  const UserData& record = StartStill();
  const struct {
    double seconds;
    int minutes;
  } absences[] = {{59, 0}, {-5000, 0}, {630, 10}, {-600, 0}, {900, 5}, {1e10, 360}, {-1e10, 0}, {120, 2}};
  // The cases build on one another. After the 600-second step back, 900 seconds forward pay only
  // the 300 that are new, 5 minutes; after the 5000-second step back, 630 seconds pay 10 minutes.
  // Part minutes are dropped, and 1e10 seconds stop at 360 minutes.
  for (const auto& absence : absences) {
    const int before = record.gold;
    game->Away(absence.seconds);
    EXPECT_EQ(record.gold - before, absence.minutes * Stage::ResourcePerMinute(0).second) << absence.seconds;
  }
}

TEST_F(Player, AReturnAfterDaysPaysTheOfflineRewardAndTurnsTheCalendar) {
  const UserData& record = StartStill(R"({"tut": -1, "lastLogin": 1803643200000, "dt_saved": "2027-02-26T12:00:00",
      "att": 4, "attCheck": true, "time_m": 900, "onlineCheck": 2})");
  // The default 100 gold plus the six-hour cap of 360 minutes at 6 gold each.
  EXPECT_EQ(record.gold, 100 + 360 * 6);
  EXPECT_EQ(record.ticket, 8);
  EXPECT_EQ(record.att, 5);
  EXPECT_FALSE(record.attCheck);
  EXPECT_EQ(record.time_m, 0);
  EXPECT_EQ(record.onlineCheck, 0);
  EXPECT_EQ(record.gem, 700) << "an item that was never bought paid out";
}

TEST_F(Player, ALaunchWithTheClockSetBackDoesNotLetADayBeginTwice) {
  const uint64_t tomorrow = options.now.AddDays(1).ToEpochMs();
  // Keeping the later login time means that tomorrow, when it really comes, is not counted as a
  // new day again.
  EXPECT_EQ(StartStill(R"({"tut": -1, "lastLogin": )" + std::to_string(tomorrow) + "}").lastLogin, tomorrow);
}

TEST_F(Player, RolloversGoByTheLoadTimeAndFreeTheirOwnItems) {
  UserData& record = StartStill();
  auto& shop = GameData::meta().iap;
  shop["gem"] = {.id = "gem", .week = true};
  shop["gold"] = {.id = "gold", .week = true, .duration = 30, .gem = 50};
  User::UpdateDataForNewVersion();
  // A default date marks an item that was not bought; the gold item gets this entry from the
  // update, while the gem item is marked as bought now.
  EXPECT_EQ(record.dts_iap.at("gold"), DateTime());
  record.dts_iap["gem"] = DateTime::Now();

  // All of these lie before the device's own date.
  const auto noon = [](int day) { return DateTime(2027, 1, day, 12, 0, 0, DateTime::Kind::Local).ToEpochMs(); };
  const struct {
    int from, to, days;
    bool weekly_item_is_back;
  } logins[] = {{4, 4, 0, false}, {5, 4, 0, false}, {4, 9, 1, false}, {9, 10, 1, true}};
  // The 10th of January 2027 is a Sunday, so only the step from the 9th crosses a week and frees
  // the weekly item. Going from the 4th to the 9th adds one attendance, not five, and going back
  // from the 5th adds none.
  for (const auto& login : logins) {
    record.att = 0;
    record.lastLogin = noon(login.from);
    User::CheckDateChanged(noon(login.to));
    EXPECT_EQ(record.att, login.days) << login.to;
    EXPECT_EQ(!record.dts_iap.contains("gem"), login.weekly_item_is_back) << login.to;
  }
  EXPECT_TRUE(record.dts_iap.contains("gold")) << "an item that was never bought was offered again";
}

TEST_F(Player, ARecordThatIsOutOfRangeLoadsAndPlays) {
  Start(R"({"gold": -5, "lv_soul": -1, "stageHigh": 2147483647, "stageCur": [-3], "att": -2, "tut": -9, "mmr": -3,
      "soul": {"n": -5e30, "u": -4, "_": 0}, "pass": {"stageHigh": {"f": -1, "p": 99}},
      "hero": {"stat_soul": {"hp": 2147483647, "atk": -7}, "equip_lvs": [999, -1, 2], "equip_now": [999],
               "god": {"id": 99, "r": 50}, "artifact": {"id": -1, "r": 50}, "spirits": [{"id": 500, "r": 50}],
               "spellBoons": [{"t": 7, "k": "Fire", "r": 50}, {"t": 1, "k": "Mud", "r": 50}],
               "thrownBoons": [{"type": 6, "key": 44, "r": 50}], "art_lvs": [-4], "spr_lvs": null}})");
  // Negative levels become 0 and the list is filled up to seven entries, but 999 is kept rather
  // than cut to the table's length.
  EXPECT_THAT(User::data()->hero.equip_lvs, ElementsAre(999, 0, 2, 0, 0, 0, 0)) << "shorter tables cost levels";
  EXPECT_EQ(User::data()->mmr, -3) << "lost matches can take the rating below 0";
  EXPECT_EQ(User::data()->gold, 0);
  // The fight is not held here, so the battle really runs on the loaded values.
  game->Wait(20);
}

TEST_F(Player, ANicknameIsCheckedHereThenByTheBackendAndSaved) {
  const UserData& record = StartStill();
  int changes = 0;
  User::ReqChangeNick(true, [&] { ++changes; });
  // The first three are refused locally, which is why the backend is asked once. The input field
  // stays open after a refusal, ready for the next name.
  for (const char* nick : {"a", "Admin", "two words", "용사7"}) {
    Driver::Find("InputField")->Get<InputField>()->SetText(nick);
    game->Tap("btn_ok");
    game->Wait(0.2);
  }
  EXPECT_EQ(record.nick, "용사7");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(TimesLogged("(user-isNickOK)"), 1);
  EXPECT_EQ(StoredRecord()["nick"], Json("용사7"));
}

TEST_F(Player, BoxesAreOpenedAsManyAsTheRevealHolds) {
  const UserData& record = StartStill(R"({"rbox": 1000})");
  User::OpenRbox();
  EXPECT_GT(record.rcd_int.at("rbox"), 1);
  // The opened amount is recorded under rbox, and the balance must fall by exactly that number.
  EXPECT_EQ(record.rbox, 1000 - record.rcd_int.at("rbox"));
  EXPECT_TRUE(Driver::Find("GachaPanel"));
}

TEST_F(Player, AnAdPaysAfterFiveRealSecondsAndNotWhenClosedEarly) {
  StartStill();
  int rewards = 0;
  AdsMng::inst()->ShowRewarded([&] { ++rewards; });
  // Game time stands still in this test, yet the ad counts on, so it measures real time. Closing
  // at 4.5 seconds forfeits the reward even after the full length has passed.
  game->Wait(4.5);
  game->Tap("AdCard/btn_close");
  game->Wait(2);
  EXPECT_EQ(rewards, 0);
  AdsMng::inst()->ShowRewarded([&] { ++rewards; });
  game->Wait(5.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Driver::Find("AdCard"));
}

TEST_F(Player, LeavingSchedulesRemindersOutOfTheNightAndReturningCancelsThem) {
  options.now = DateTime(2027, 3, 1, 16, 30, 0, DateTime::Kind::Local);
  StartStill();
  Engine::Pause();
  // Pausing twice must replace the reminders rather than double them.
  Engine::Pause();
  ASSERT_EQ(Notifications::Scheduled().size(), 2u);
  // Leaving at 16:30 puts the first reminder at 9:00 the next morning.
  EXPECT_EQ(Notifications::Scheduled()[0].fire_time, DateTime(2027, 3, 2, 9));
  EXPECT_THAT(Notifications::Scheduled()[0].title, Not(HasSubstr(User::data()->nick)));
  Engine::Resume();
  EXPECT_TRUE(Notifications::Scheduled().empty());
}

TEST_F(Player, TheTextSheetAndTheWordListReadUntidyInput) {
  Launch();
  Scene::root().AddChild("tools", [](Node& node) {
    // The row short has no English column, so its lookup falls back to the key.
    node.Add<Localizing>().rawText = "key\tKorean\tEnglish\r\nhi\t안녕\tHello\r\nshort\t짧은\n";
    node.Add<CheckInsult>().asset = " darn\n\n heck\t";
  });
  EXPECT_EQ(Localizing::Loc("hi"), "Hello");
  EXPECT_EQ(Localizing::Loc("short"), "short");
  // The listed heck is part of checked, which still passes, and the blank line matches nothing;
  // Darn is caught despite its case and the spaces around the listed word.
  EXPECT_TRUE(CheckInsult::CheckedString("checked"));
  EXPECT_FALSE(CheckInsult::CheckedString("Darn it"));
}

}  // namespace
