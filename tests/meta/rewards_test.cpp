/*
 * Covers what the game hands out over time: attendance gifts, mails, rewards for hours played, and
 * what a new day, week or month renews. Most tests start from a record placed just before or after
 * a turning point, tap the reward more than once, and compare the balance with the table's amount.
 * Mails are written to the store by an operator's command, and the calendar tests move the clock
 * before the game starts.
 */
#include "game/tables/game_data.h"
#include "meta/rewards/mailbox_panel.h"
#include "platform/format.h"
#include "tests/meta/window_test.h"
#include "ui/windows/um.h"

using testing::ElementsAre;

namespace {

using Attendance = WindowTest;
using Mailbox = WindowTest;
using OnlineReward = WindowTest;

// The resource's name is also the record's field, so one lookup serves whichever reward the table
// holds.
int Balance(const Resource& of) { return Driver::Record()[of.r].AsInt(); }

TEST_F(Attendance, OpensByItselfAndPaysTodayOnceAlsoInALaterCycle) {
  // Day 16 falls on place 2 of a later cycle, so place 1 is ticked and place 3 is still to come.
  // Neither may pay.
  const UserData& user = StartResting(R"({"att": 16, "attCheck": false})");
  const Resource& gift = GameData::meta().att.at(2);
  const int before = Balance(gift);
  EXPECT_TRUE(Driver::Find("AttendancePanel/1/img_check"));
  EXPECT_TRUE(Driver::Find("AttendancePanel/2/today"));
  Tap({"AttendancePanel/1", "AttendancePanel/3"});
  EXPECT_FALSE(user.attCheck);
  // Taps twice in a row and once more after reopening, and the gift must still arrive once.
  Tap({"AttendancePanel/2", "AttendancePanel/2", "AttendancePanel/btn_close", "btn_attendance", "AttendancePanel/2"});
  EXPECT_EQ(Balance(gift), before + gift.n);
  EXPECT_EQ(BadgeOn("btn_attendance"), "");
}

TEST_F(Mailbox, ShowsTheNewestFirstSkipsWhatIsMalformedAndRemovesWhatIsPaid) {
  const UserData& user = StartResting(R"({"gem": 0})");
  const std::string path = "mails/" + user.id;
  // "b" has a word for its count and "c" is no object, so three mails remain. Their keys run from
  // oldest to newest.
  Operate({"set", path, R"({"a": {"r": "gem", "n": 1, "t": "first"}, "b": {"r": "gem", "n": "many"}, "c": 7,
      "d": {"r": "gem", "n": 20, "t": "second"}, "e": {"r": "gem", "n": 300, "t": "third"}})"});
  // The mails were written behind the game's back, so the mailbox is set up again to read them.
  UM::Get<MailboxPanel>()->Init();
  game->Wait(0.5);
  EXPECT_EQ(BadgeOn("btn_mailbox"), "3");

  const auto titles = [] {
    std::vector<std::string> shown;
    for (const MailItem* row : Driver::Find("MailboxPanel")->GetAllInChildren<MailItem>()) {
      // Rows can exist without being on show, and just the active ones count.
      if (row->node()->active()) shown.push_back(row->txt_title->text());
    }
    return shown;
  };
  Tap({"btn_mailbox"});
  EXPECT_THAT(titles(), ElementsAre("third", "second", "first"));
  // The bare name finds the first row, which is the newest mail with its 300 gems.
  Tap({"MailItem", "MailboxPanel/btn_close", "btn_mailbox"});
  EXPECT_THAT(titles(), ElementsAre("second", "first"));
  EXPECT_EQ(BadgeOn("btn_mailbox"), "2");
  game->Wait(0.5);
  EXPECT_EQ(StoredRecord()["gem"], Json(300));
  EXPECT_EQ(Json::Parse(Operate({"get", path})).Find("e"), nullptr);
}

TEST_F(OnlineReward, MilestonesOpenOnTheHourAndAreClaimedInOrder) {
  UserData& user = StartResting();
  const auto& [first_hours, first_reward] = *GameData::meta().online.begin();
  const int before = Balance(first_reward);
  // Three seconds short, so the first tap is in vain. With a milestone at 1 hour this is 3597, and
  // the wait of 4 seconds carries it over.
  user.time_m = first_hours * 3600 - 3;
  Tap({"btn_timeReward", "OnlineRewardPanel/0"});
  EXPECT_EQ(user.onlineCheck, 0);
  game->Wait(4);
  game->Tap("OnlineRewardPanel/0");
  // The same words in every language.
  EXPECT_EQ(Driver::TextOf("RewardMsg/txt"), "Online Reward");
  CloseRewards();
  Tap({"OnlineRewardPanel/0", "OnlineRewardPanel/1"});
  EXPECT_EQ(user.onlineCheck, 1);
  EXPECT_EQ(Balance(first_reward), before + first_reward.n);

  user.time_m = 1000 * 3600;
  const int minutes = user.rq["time"].v;
  game->Back();
  // The leap to 1000 hours adds a single minute to the quest's count, not the minutes it spans.
  EXPECT_EQ(user.rq["time"].v, minutes + 1);
  EXPECT_EQ(BadgeOn("btn_timeReward"), "!");
  // The hours are reached, but reward 1 comes first, so tapping 2 must not claim anything.
  Tap({"btn_timeReward", "OnlineRewardPanel/2"});
  EXPECT_EQ(user.onlineCheck, 1);
  const int count = static_cast<int>(GameData::meta().online.size());
  for (int i = 1; i < count; ++i) Tap({Format("OnlineRewardPanel/{0}", i)});
  game->Wait(2);
  EXPECT_EQ(user.onlineCheck, count);
}

using Month = WindowTest;

TEST_F(Month, FreesItsShopItemsAlsoAWholeYearLater) {
  UserData& user = StartResting(R"({"rcd_int": {"daily_gems": 1}})");
  IAPMeta& item = GameData::meta().iap.at("daily_gems");
  item.limit = 1;
  item.month = true;
  // From 1 March 2027, 30 days lead to the 31st of the same month and 366 days to 1 March 2028.
  // The month's number is the same there, so the year has to count as well.
  for (const auto& [days, is_sold_out] : {std::pair{30, true}, {366, false}}) {
    // Set anew for both spans, so that each is measured from the same day.
    user.lastLogin = options.now.ToEpochMs();
    User::CheckDateChanged(options.now.AddDays(days).ToEpochMs());
    EXPECT_EQ(item.IsLimitedAndPurchased(), is_sold_out) << days;
  }
}

struct Return {
  const char* name;
  /// At noon, after playing on Monday, 1 March 2027.
  DateTime date;
  bool new_day, new_week, new_month;
};

class Calendar : public WindowTest, public testing::WithParamInterface<Return> {};

TEST_P(Calendar, RenewsWhatItsPeriodCovers) {
  const Return& back = GetParam();
  const DateTime left = options.now;
  // Has to happen before the start, which is when the game compares the last login with today. The
  // old date goes into the record below.
  options.now = back.date;
  const UserData& user = StartResting(Format(R"({{"lastLogin": {0}, "att": 3, "time_m": 7200, "onlineCheck": 1,
      "dq": {{"boss": {{"v": 999, "l": 1}}}}, "rq": {{"boss": {{"v": 7, "l": 2}}}}, "tk_ad": 0,
      "rcd_int": {{"weekly_pack": 1, "starter_pack": 1}}, "dts_iap": {{"weekly_pack": "2027-03-08T12:00:00"}}}})",
                                             left.ToEpochMs()));
  EXPECT_EQ(user.tk_ad, back.new_day ? GameData::meta().iap.at("weekly_pack").tk_ad : 0);
  // The record stands at 3, and a new day moves today's mark on to place 4.
  EXPECT_EQ(Driver::Find("AttendancePanel/4/today") != nullptr, back.new_day);
  UM::HideWindows();

  Tap({"btn_quests"});
  EXPECT_EQ(Driver::Find("tr_daily/boss/go_completed") == nullptr, back.new_day);
  // Repeating quests have no period, so their level outlasts each of these returns.
  EXPECT_EQ(user.rq.at("boss").l, 2);

  Tap({"QuestsPanel/btn_close", "btn_shop"});
  // The weekly pack can be bought again in a new week, while the starter pack stays sold out in
  // each case.
  EXPECT_EQ(game->TryTap("weekly_pack/btn_purchase"), back.new_week);
  EXPECT_FALSE(Driver::Find("starter_pack"));
  CloseRewards();

  Tap({"ShopPanel/btn_close", "btn_timeReward"});
  EXPECT_EQ(Driver::Find("OnlineRewardPanel/0/check") == nullptr, back.new_month);
}

DateTime Noon(int month, int day) { return {2027, month, day, 12, 0, 0, DateTime::Kind::Local}; }

// Saturday is still in Monday's week and Sunday opens the next, so the two dates enclose the turn
// of the week. The first of April turns day, week and month together.
INSTANTIATE_TEST_SUITE_P(Returning, Calendar,
                         testing::Values(Return{"SameDay", Noon(3, 1), false, false, false},
                                         Return{"Saturday", Noon(3, 6), true, false, false},
                                         Return{"Sunday", Noon(3, 7), true, true, false},
                                         Return{"April", Noon(4, 1), true, true, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
