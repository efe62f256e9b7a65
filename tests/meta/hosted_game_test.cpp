/*
 * Runs the game against a farstride-server process and an operator's command line, both working on
 * one database file in the test's folder. A second player is a separate game process with a folder
 * of its own, whose printed answers are searched for what he saw. Tests stop the server, or the
 * network, in mid-play and bring it back at the same address, then check that messages, gifts and
 * duel charges come out right. News from outside takes time to arrive, so the tests wait for it to
 * be heard before they compare.
 */
#include "battle/stage/stage.h"
#include "meta/rewards/mailbox_panel.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "tests/meta/social_test.h"
#include "tools/load/server_process.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The game against a real farstride-server.
class HostedGame : public SocialTest {
 protected:
  HostedGame() {
    // The server goes by the machine's clock. A game that is ahead of it meets no new day and no time away.
    options.now = DateTime(2099, 3, 1, 12, 0, 0, DateTime::Kind::Local);
    // Port 0 lets the system pick a free one, and the address really used is read back from the
    // server.
    Serve("127.0.0.1:0");
  }
  // The game has to go first. Members of this class are destroyed before those of the base, so
  // without this the server would be gone while the game still runs.
  ~HostedGame() override { game.reset(); }

  void Serve(const std::string& address) {
    // Replacing the value ends the previous process before the new one starts. The database file
    // stays, so accounts and messages carry over.
    options.game.server_url =
        server.emplace(std::vector<std::string>{"--db", PathOf("world.db"), "--listen", address}).ReadUrl();
  }
  void ServeAgain() { Serve(url().substr(url().rfind('/') + 1)); }
  const std::string& url() const { return options.game.server_url; }

  /// Runs an operator's command, and gives what it prints.
  std::string Command(std::vector<std::string> words) const {
    words.insert(words.begin(), {"--db", PathOf("world.db")});
    ServerProcess command(words);
    std::string output;
    // The first empty line ends the output. Lines are joined without breaks, which JSON does not
    // mind.
    for (std::string line; !(line = command.ReadLine()).empty();) output += line;
    EXPECT_TRUE(command.End(0));
    return output;
  }
  Json Stored(const std::string& path) const { return Json::Parse(Command({"get", path})); }

  /// Bo plays on a machine of his own.
  std::vector<Json> PlayAsBo(const std::string& commands) const {
    const std::string folder = PathOf("bo");
    std::string arguments = "--seed 2 --now 2099-03-01T12:00:00 --server " + url();
    // True just the first time, when the folder is new. Later calls find it there and go on with
    // the account he already has.
    if (std::filesystem::create_directory(folder)) {
      WriteFile("bo/record.json", Veteran("Bo", 60));
      arguments += Format(" --record '{0}/record.json'", folder);
    }
    return PlayApart(folder, "start\n" + commands, arguments);
  }

  /// Launches the game, lets the operator act on the new account, and then starts.
  void StartAfter(const std::function<void(const std::string& id)>& operate) {
    options.record = Json::Parse(Veteran("Ann", 41));
    // The account's id is known once the game has launched, and the operator has to act before the
    // start for the game to find the result there.
    Launch();
    operate(Online::UserId());
    game->Start();
    GM::AddTimeSlower(GM::inst()->node(), 0);
    game->Step();
  }

  void Recommend(const std::string& nick) {
    game->Tap("Common_InputField(Clone)/InputField");
    Driver::Find("Common_InputField(Clone)/InputField")->Get<InputField>()->SetText(nick);
    game->Tap("Common_InputField(Clone)/btn_ok");
  }

  // Empty while a test plays without a server.
  std::optional<ServerProcess> server;
};

TEST_F(HostedGame, TwoGamesChatRankDuelAndPayAReferral) {
  // He plays first, so that his rank and his chat line are waiting when Ann arrives.
  PlayAsBo("tap btn_chat\ntap ChatPanel/input\ntype anyone?\nenter");
  StartAsAnn(41);
  game->Tap("btn_ranks");
  EXPECT_EQ(Driver::TextOf("tr_stage/txt_name"), "Bo");
  // Her stage 41 is behind his 60.
  EXPECT_EQ(Driver::TextOf("txt_myRank"), "2nd");
  game->Back();
  game->Tap("btn_chat");
  EXPECT_EQ(Say("here"), "Sent.");
  UM::HideWindows();

  game->Tap("btn_settings");
  game->Tap("btn_recommender");
  const int gems = User::data()->gem;
  Recommend("Nobody");
  EXPECT_EQ(LastToast(), "No player has that nickname.");
  Problems::Clear();
  Recommend("Bo");
  EXPECT_EQ(User::data()->gem, gems + 300);

  const std::vector<Json> bo = PlayAsBo(
      "tap btn_chat\ntap ChatPanel/input\ntype welcome\nenter\ntap ChatPanel/btn_close\n"
      "tap btn_ranks\nui tr_stage\nback\n"
      "tap btn_mailbox\ntext MailItem/txt_count\nback\ntap btn_chat\nui ChatPanel\nback\n"
      "tap btn_stages\ntap tab_pvp\ntap btn_pvp\nwait 1\nstage");
  // His answers are joined into one text, in which Ann's chat line, her rank, the referral's mail
  // and the duel against her must each show up.
  std::string seen_by_bo;
  for (const Json& answer : bo) seen_by_bo += answer.Write();
  for (const char* sight : {">here<", R"("text":"Ann")", R"("text":"x300")", R"("nick":"Ann")"}) {
    EXPECT_TRUE(seen_by_bo.find(sight) != std::string::npos) << sight;
  }
  ASSERT_TRUE(HearLines(3));
  EXPECT_THAT(Lines(), ElementsAre("anyone?", "here", "welcome"));

  Stage::inst()->Enter(StageMode::pvp, 0);
  // The duel needs running time, which the fixture had stopped.
  GM::ResetTimeSlower();
  game->Wait(1);
  EXPECT_THAT(Driver::Fight().Write(), HasSubstr(R"("nick":"Bo")"));
}

TEST_F(HostedGame, AnOperatorSpeaksMutesAndOrdersTheGameToQuit) {
  StartAsAnn();
  game->Tap("btn_chat");
  // The name is a list where a text belongs. This line must be skipped without holding up the
  // next.
  Command({"push", "chat/global", R"({"n": ["malformed"], "m": "skipped"})"});
  Command({"push", "chat/global", R"({"n": "Admin", "m": "Behave", "h": 3})"});
  ASSERT_TRUE(HearLines(1));
  EXPECT_THAT(Lines(), ElementsAre("Behave"));

  const std::string mute = "mutes/" + Online::UserId();
  const int64_t soon = DateTime::UtcNow().AddMinutes(10).ToEpochMs();
  for (const auto& [end, toast] :
       {std::pair{soon, "You can chat again in"}, {INT64_MAX, "You can chat again in"}, {1, "Sent."}}) {
    // One end is written as a number and the others as text, and the game has to read both forms.
    Command({"set", mute, Format(end == soon ? "{0}" : R"("{0}")", end)});
    // Speaking before the new end has been heard would test the previous one. The copy in the
    // capture is there because structured bindings could not be captured directly before C++20.
    ASSERT_TRUE(Hear([end = end] { return chat().mute == end; }));
    EXPECT_THAT(Say("hello"), HasSubstr(toast)) << end;
  }

  const std::string record = "users/" + Online::UserId();
  User::data()->gold = 4321;
  // Text that is no time makes the game quit. It must save on the way out, which the gold set
  // above shows, and release its device.
  Command({"set", mute, R"("quit now")"});
  ASSERT_TRUE(Hear([this] { return LastToast() == "Quit"; }));
  game->Wait(0.1);
  EXPECT_TRUE(Engine::has_quit());
  game.reset();
  EXPECT_EQ(Stored(record)["gold"].AsInt(), 4321);
  EXPECT_TRUE(Stored(record)["device"].IsNull());
}

TEST_F(HostedGame, ABanSilencesAtOnceAndShutsOutAtTheNextStart) {
  StartAsAnn();
  Command({"set", "black/" + Online::UserId(), R"("Cheating")"});
  game->Tap("btn_chat");
  EXPECT_EQ(Say("hello"), "Failed...");
  // Taken now, since the restart replaces the game that knows it.
  const std::string id = Online::UserId();
  Restart("wait 15", "--server " + url());
  EXPECT_EQ(Stored("users/" + id)["black"].AsString(), "Cheating");
}

TEST_F(HostedGame, AServerThatWasKilledIsFoundAgainWithNothingLostOrPaidTwice) {
  StartAfter([this](const std::string& id) {
    // Pushed before the start, so the mail is in the box from the beginning.
    Command({"push", "mails/" + id, R"({"r":"gem","n":500,"t":"Reward"})"});
  });
  const std::string id = Online::UserId();
  const int gems = User::data()->gem;
  game->Tap("btn_chat");
  EXPECT_EQ(Say("before"), "Sent.");
  ASSERT_TRUE(HearLines(1));

  server.reset();
  EXPECT_EQ(Say("after"), "Failed...");
  // The unsent line stays in the input, from where it is sent again further down.
  EXPECT_EQ(chat().global->input->text(), "after");
  Command({"push", "chat/global", R"({"m": "meanwhile"})"});
  UM::HideWindows();
  User::Save(true);
  game->Wait(0.1);
  EXPECT_EQ(LastToast(), "Error: The server cannot be reached.");
  game->Tap("btn_mailbox");
  game->Tap("MailItem");
  game->Wait(3);
  // The gift is paid at once although the server cannot be told. Its mail must then disappear
  // after the server's return, or it would be paid a second time.
  EXPECT_EQ(User::data()->gem, gems + 500);

  ServeAgain();
  game->Wait(1.5);
  EXPECT_TRUE(Stored("mails/" + id).IsNull());
  EXPECT_EQ(Stored("users/" + id)["gem"].AsInt(), gems + 500);
  chat().global->Btn_SendChatMessage();
  ASSERT_TRUE(HearLines(3));
  // "meanwhile" was stored during the outage and so comes before the line sent after it.
  EXPECT_THAT(Lines(), ElementsAre("before", "meanwhile", "after"));
  Problems::Clear();
}

TEST_F(HostedGame, ALostNetworkCoversTheScreenUntilItIsBack) {
  StartAsAnn();
  Command({"push", "chat/global", R"({"m": "before"})"});
  ASSERT_TRUE(HearLines(1));
  Device::SetReachable(false);
  game->Wait(1.5);
  EXPECT_FALSE(game->TryTap("btn_chat"));
  // It says why after a second of game time, which stands still here until it is let go on.
  EXPECT_THAT(Driver::WidgetList("Loading").Write(), Not(HasSubstr("internet connection")));
  GM::RemoveTimeSlower(GM::inst()->node());
  // Just over the one second of game time after which the reason appears.
  game->Wait(1.1);
  GM::AddTimeSlower(GM::inst()->node(), 0);
  EXPECT_THAT(Driver::WidgetList("Loading").Write(), HasSubstr("internet connection"));
  Command({"push", "chat/global", R"({"m": "meanwhile"})"});

  Device::SetReachable(true);
  game->Wait(0.5);
  game->Tap("btn_chat");
  EXPECT_EQ(Say("after"), "Sent.");
  ASSERT_TRUE(HearLines(3));
  EXPECT_THAT(Lines(), ElementsAre("before", "meanwhile", "after"));
}

TEST_F(HostedGame, ADuelThatFindsNoServerGivesItsChargeBack) {
  StartAsAnn();
  GM::ResetTimeSlower();
  game->Tap("btn_stages");
  game->Tap("tab_pvp");
  // Noted while the duel is still unspent, to be compared as text afterwards.
  const std::string charges = Driver::TextOf("txt_ticket_pvp");
  const int rating = User::data()->mmr;
  server.reset();
  game->Tap("btn_pvp");
  game->Wait(2);
  EXPECT_EQ(Stage::inst()->mode, StageMode::Normal);
  EXPECT_EQ(User::data()->mmr, rating);
  game->Tap("btn_stages");
  game->Tap("tab_pvp");
  EXPECT_EQ(Driver::TextOf("txt_ticket_pvp"), charges);
  ServeAgain();
  Problems::Clear();
}

TEST_F(HostedGame, AStartWithoutTheServerSaysSoAndCanBeTriedAgain) {
  server.reset();
  EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be reached")));
  ServeAgain();
  game->Wait(0.3);
  game->Tap("StartupFailure/btn_retry");
  // The first start threw, but the game object is still there. The retry button clears the way for
  // a second start on it.
  game->Start();
  Problems::Clear();
}

}  // namespace
