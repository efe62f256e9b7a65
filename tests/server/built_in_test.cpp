#include "server/built_in.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/online.h"
#include "tests/server/store_test.h"

namespace {

using Online::Result;
using testing::ElementsAre;

/// The online services as the game uses them, on the built-in backend and a clock that stands still.
class BuiltInTest : public ScratchTest {
 protected:
  BuiltInTest() {
    WallClock::SetSource([this] { return now; });
  }
  ~BuiltInTest() override {
    Online::Stop();
    WallClock::SetSource({});
    Device::SetReachable(true);
  }

  void Launch(std::optional<uint64_t> seed = 1) {
    Online::Start({.data_dir = folder}, server::MakeBuiltInBackend({database, folder, seed}));
    Online::SignInWithDevice(Online::DeviceSecret().value.value(), Keep());
    ASSERT_TRUE(Online::Drain(60));
  }

  Online::Callback Keep() {
    return
        [this](const Result& result) { heard.push_back(result.ok() ? result.value.value_or("none") : result.error); };
  }

  static WebRequest Call(const std::string& function, const Fields& fields,
                         const std::string& token = Online::IdToken()) {
    WebRequest request = WebRequest::Post(Online::FunctionsRoot() + function + "/", fields);
    request.SetHeader("Authorization", token);
    request.Send();
    return request;
  }

  static void Frames(int count = 61) {
    while (count--) Online::Update();
  }

  DateTime now{2027, 3, 1, 12, 0, 0, DateTime::Kind::Utc};
  std::vector<std::string> heard;
};

TEST_F(BuiltInTest, SavesSentJustBeforeQuittingAreThereInOrderAtTheNextLaunch) {
  Launch(std::nullopt);
  std::string uid = Online::UserId();
  for (int stage = 1; stage <= 300; ++stage) Call("user-save", {{"data", Record("Ann", stage)}});
  Launch(std::nullopt);
  EXPECT_EQ(Online::UserId(), uid);
  WebRequest load = Call("user-load", {{"uid", "my-phone"}});
  Online::Drain(60);
  EXPECT_EQ(Json::Parse(load.body())["user"]["stageHigh"], 300);
  EXPECT_EQ(Json::Parse(load.body())["now"], now.ToEpochMs());
  using std::filesystem::perms;
  for (const std::string& file : {folder + "/device.secret", database}) {
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write) << file;
  }
}

TEST_F(BuiltInTest, ASeedFixesTheUserAndAnswersComeAtTheNextUpdate) {
  Launch(5);
  std::string uid = Online::UserId();
  database += "2";
  Launch(5);
  EXPECT_EQ(Online::UserId(), uid);
  WebRequest request = Call("user-isNickOK", {{"newID", "GM"}});
  EXPECT_FALSE(request.IsDone());
  Frames(1);
  EXPECT_EQ(request.result(), WebRequest::Result::ProtocolError);
  EXPECT_EQ(request.body(), "That nickname is not available.");
}

TEST_F(BuiltInTest, TheTokenIsRenewedInTimeAndASaveAfterAnyClockJumpArrives) {
  Launch();
  int changes = 0;
  Online::OnIdTokenChanged([&] { ++changes; });
  now = now.AddMinutes(50);
  Frames();
  EXPECT_EQ(changes, 0);
  now = now.AddMinutes(6);
  Frames();
  EXPECT_EQ(changes, 1);

  for (int hours : {2, -48, 24 * 400}) {
    now = now.AddHours(hours);
    WebRequest save = Call("user-save", {{"data", Record("Ann", hours)}});
    Online::Drain(60);
    EXPECT_TRUE(save.IsSuccess()) << hours << ": " << save.Problem();
  }
  WebRequest forged = Call("user-load", {}, "forged");
  Frames(1);
  EXPECT_EQ(forged.status(), 401);
}

TEST_F(BuiltInTest, ListenersGetTheLatestLinesAndMissNothingWhileOffline) {
  Launch();
  auto post = [&](const char* text) { Operator({"push", "chat/global", std::string("{\"m\":") + text + "}"}); };
  for (const char* text : {"1", "2", "3"}) post(text);
  heard.clear();
  Online::ListenChildAdded("chat/global", 2, Keep());
  Frames(1);
  Online::ListenerId mute = Online::ListenValue("mutes/" + Online::UserId(), Keep());
  Online::ListenValue("mutes/someone", Keep());
  Frames(1);
  EXPECT_THAT(std::exchange(heard, {}),
              ElementsAre(R"({"m":2})", R"({"m":3})", "none", "You are not allowed to do that."));

  Device::SetReachable(false);
  Online::GetValue("meta/meta", Keep());
  for (const char* text : {"4", "5", "6"}) post(text);
  Frames();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("There is no network connection."));
  Device::SetReachable(true);
  Frames();
  Operator({"set", "mutes/" + Online::UserId(), "7"});
  Frames();
  Online::StopListening(mute);
  Operator({"remove", "mutes"});
  Frames();
  EXPECT_THAT(heard, ElementsAre(R"({"m":4})", R"({"m":5})", R"({"m":6})", "7"));
}

TEST_F(BuiltInTest, PushMessagesReachOnlyThoseWhoFollowTheTopicAndAreRunning) {
  Launch();
  Operator({"notify", "old"});
  heard.clear();
  Online::OnPush([&] { heard.push_back("registered"); },
                 [&](const Online::PushMessage& message) { heard.push_back(message.from); });
  auto notify = [&](const char* from) {
    Frames();
    Operator({"notify", from});
    Frames();
  };
  notify("first");
  Online::Unsubscribe("game");
  notify("unwanted");
  Online::Subscribe("game");
  notify("last");
  EXPECT_THAT(heard, ElementsAre("registered", "first", "last"));
}

TEST_F(BuiltInTest, ReportsWaitForTheSignInAndNoTranslationIsInvented) {
  Online::Start({}, server::MakeBuiltInBackend({database, folder, 1, "dev@example.org", "123456"}));
  Online::LogEvent("offline", {{"min", "5"}});
  Online::Translate("hello", "ko", Keep());
  Frames();
  Online::SignInWithEmail("dev@example.org", "123456", {});
  Frames();
  Json report = Json::Parse(Operator({"get", "log"})).Members().at(0).second;
  EXPECT_EQ(report["uid"], Online::UserId());
  EXPECT_EQ(report["values"]["min"], "5");
  EXPECT_THAT(heard, ElementsAre("No translation service is set up."));
}

TEST_F(BuiltInTest, ADamagedStoreOrSecretIsReportedAndLeftAlone) {
  std::ofstream(database) << std::string(5000, 'x');
  Launch();
  EXPECT_THAT(heard, ElementsAre("The game's data cannot be read or written just now."));
  EXPECT_EQ(std::filesystem::file_size(database), 5000u);
  std::ofstream(folder + "/device.secret") << "short";
  EXPECT_FALSE(Online::DeviceSecret().ok());
}

}  // namespace
