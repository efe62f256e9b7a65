/*
 * Runs the game's online calls against the built-in backend, with a real store file in a scratch
 * folder. Launch starts Online and signs in, Call sends a request, and its answer arrives during a
 * later Update, so tests run Frames or Drain before they look at it. Callbacks write to `heard`
 * and mending notices to `notices`, which tests compare in order and empty in between. The later
 * tests stop or bypass the backend, damage its files, and check what the next launch or request
 * makes of them.
 */
#include "server/built_in.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/online.h"
#include "server/service/service.h"
#include "server/store/copies.h"
#include "tests/server/store_test.h"

namespace {

using Online::Result;
using testing::ElementsAre;

/// The online services as the game uses them, on the built-in backend and a clock that stands still.
class BuiltInTest : public ScratchTest {
 protected:
  BuiltInTest() {
    // Reads the field at each call, so a test moves the clock by assigning `now`; running frames
    // does not move it.
    WallClock::SetSource([this] { return now; });
  }
  ~BuiltInTest() override {
    // Online goes first, since its backend and callbacks still use this object. The clock source
    // holds `this` too and has to be dropped before the object is gone.
    Online::Stop();
    WallClock::SetSource({});
    Device::SetReachable(true);
  }

  // Calling it again stands for the next launch on the same files, with or without a Stop before.
  // The sign-in leaves the user's id in `heard`, so tests that compare `heard` from the start
  // clear it first.
  void Launch(std::optional<uint64_t> seed = 1) {
    auto on_mended = [this](const std::string& notice) { notices.push_back(notice); };
    Online::Start(
        {.data_dir = folder},
        server::MakeBuiltInBackend({.database = database, .asset_dir = folder, .seed = seed, .on_mended = on_mended}));
    // Comes after Start, which says in which folder the secret is kept.
    Online::SignInWithDevice(Online::DeviceSecret().value.value(), Keep());
    ASSERT_TRUE(Online::Drain(60));
  }

  // A result without a value is kept as "none", which tells an empty place in the store from an
  // error.
  Online::Callback Keep() {
    return
        [this](const Result& result) { heard.push_back(result.ok() ? result.value.value_or("none") : result.error); };
  }

  // The default token is read anew at each call, so a request sent after a renewal carries the new
  // one.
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
  std::vector<std::string> notices;
};

TEST_F(BuiltInTest, SavesSentJustBeforeQuittingAreThereInOrderAtTheNextLaunch) {
  // A seed would give the same user even in a new store, so without one the equal id below shows
  // that the account was kept.
  Launch(std::nullopt);
  std::string uid = Online::UserId();
  for (int stage = 1; stage <= 300; ++stage) Call("user-save", {{"data", Record("Ann", stage)}});
  // No Update has run since the saves were sent, so this new start has to see to it that all 300
  // are written, and in order: an earlier one landing last would leave a lower stage.
  Launch(std::nullopt);
  EXPECT_EQ(Online::UserId(), uid);
  // The token decides whose record is loaded, not this uid field.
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
  // Another file name means an empty store, so only what lies outside it can make the ids agree.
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
  // The token is still kept after 50 minutes and is renewed by the 56th.
  now = now.AddMinutes(50);
  Frames();
  EXPECT_EQ(changes, 0);
  now = now.AddMinutes(6);
  Frames();
  EXPECT_EQ(changes, 1);

  // The jumps add up: 2 hours ahead, then 46 behind, then about 398 days ahead. No frame runs
  // between a jump and its save, so the token has had no chance to be renewed beforehand.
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
  // The 2 limits only the lines that are there at the start: 2 and 3 come, 1 does not. After the
  // time offline all three new lines arrive.
  Online::ListenChildAdded("chat/global", 2, Keep());
  Frames(1);
  Online::ListenerId mute = Online::ListenValue("mutes/" + Online::UserId(), Keep());
  Online::ListenValue("mutes/someone", Keep());
  Frames(1);
  EXPECT_THAT(std::exchange(heard, {}),
              ElementsAre(R"({"m":2})", R"({"m":3})", "none", "You are not allowed to do that."));

  Device::SetReachable(false);
  // A single read fails at once without a network, while the listeners report no error and carry
  // on later.
  Online::GetValue("meta/meta", Keep());
  for (const char* text : {"4", "5", "6"}) post(text);
  Frames();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("There is no network connection."));
  Device::SetReachable(true);
  Frames();
  Operator({"set", "mutes/" + Online::UserId(), "7"});
  Frames();
  // Had this listener stayed, the removal below would add a "none" to what is heard.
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
    // The frames before let a change of subscription take effect, and those after let the message
    // arrive.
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
  // Launch is not used, because it would sign in before the event is logged.
  Online::Start({}, server::MakeBuiltInBackend({database, folder, 1, "dev@example.org", "123456"}));
  Online::LogEvent("offline", {{"min", "5"}});
  Online::Translate("hello", "ko", Keep());
  Frames();
  Online::SignInWithEmail("dev@example.org", "123456", {});
  Frames();
  // The report carries the user's id although it was logged before anyone had signed in.
  Json report = Json::Parse(Operator({"get", "log"})).Members().at(0).second;
  EXPECT_EQ(report["uid"], Online::UserId());
  EXPECT_EQ(report["values"]["min"], "5");
  EXPECT_THAT(heard, ElementsAre("No translation service is set up."));
}

/// Damage as it comes: a disk that garbles a block, a file cut short or wiped, a crash that left it empty, a folder in
/// its place, and no file at all.
const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> kStoreDamage = {
    {"garbage in the middle",
     [](const std::string& path) {
       // Opening for reading as well keeps the rest of the file; for writing alone it would be cut
       // to nothing.
       std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
       file.seekp(std::filesystem::file_size(path) / 2) << std::string(4096, '\x5a');
     }},
    {"truncated",
     [](const std::string& path) { std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2); }},
    {"zeroed",
     [](const std::string& path) {
       // The size is taken before the stream below empties the file. Other tests pick this entry
       // as kStoreDamage[2], so it has to stay the third.
       std::string zeros(std::filesystem::file_size(path), '\0');
       std::ofstream(path) << zeros;
     }},
    {"empty", [](const std::string& path) { std::ofstream{path}; }},
    {"a folder",
     [](const std::string& path) {
       std::filesystem::remove(path);
       std::filesystem::create_directory(path);
     }},
    {"gone, as a crash while mending leaves it", [](const std::string& path) { std::filesystem::remove(path); }},
    {"gone, and the journal of its last writes left",
     [](const std::string& path) {
       // A store played in for a while keeps its pages in another order than its newest copy.
       {
         server::Database store(path);
         store.Run("INSERT INTO nodes VALUES ('long', :value)", {std::string(20000, 'n')});
         store.Run(
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
             " INSERT INTO accounts SELECT 'filler-' || i FROM n");
         server::copies::Take(store, path);
       }
       {
         server::Database store(path);
         store.Run("INSERT INTO accounts VALUES ('last')");
         // Copied while the store is open, since SQLite folds the journal into the store and
         // deletes it when the last connection closes. Replayed over the restored copy, whose
         // pages lie elsewhere, this leftover would garble it.
         std::filesystem::copy_file(path + "-wal", path + ".left");
       }
       std::filesystem::remove(path);
       std::filesystem::rename(path + ".left", path + "-wal");
     }},
    {"the record garbled inside a page that SQLite finds whole",
     [](const std::string& path) {
       std::string content = *Files::Read(path);
       // The digit comes 12 characters after the opening quote. Swapping that one character spoils
       // the JSON but keeps all lengths, so the page still looks sound. It relies on the test
       // having saved stage 5.
       for (size_t at = 0; (at = content.find("\"stageHigh\":5", at)) != std::string::npos;) content[at += 12] = 'Z';
       std::ofstream(path) << content;
     }},
};

TEST_F(BuiltInTest, ADamagedStoreIsSetAsideOnceAndTheNewestCopyBringsTheProgressBack) {
  for (const auto& [name, damage] : kStoreDamage) {
    SCOPED_TRACE(name);
    database = folder + "/" + name + ".db";
    Launch();
    std::string uid = Online::UserId();
    Call("user-save", {{"data", Record("Ann", 5)}});
    Frames(1);
    Online::Stop();
    damage(database);
    // Asked after the damage: where the store is gone, there is nothing to set aside as
    // ".damaged".
    bool is_there = std::filesystem::exists(database);

    Launch();
    // The second launch must find a sound store; a second mending would add another notice.
    Launch();
    EXPECT_EQ(Online::UserId(), uid);
    WebRequest load = Call("user-load", {});
    Frames(1);
    EXPECT_EQ(Json::Parse(load.body())["user"]["stageHigh"], 5);
    EXPECT_THAT(std::exchange(notices, {}), ElementsAre(testing::HasSubstr("brought back from its newest good copy")));
    EXPECT_EQ(std::filesystem::exists(database + ".damaged"), is_there);
  }
}

TEST_F(BuiltInTest, AStoreKeptElsewhereThroughALinkIsNoDamage) {
  Launch();
  Call("user-save", {{"data", Record("Ann", 5)}});
  Frames(1);
  Online::Stop();
  // Only this one file is moved, so the store has to be closed first, with no journal left beside
  // it.
  std::filesystem::rename(database, folder + "/elsewhere.db");
  std::filesystem::create_symlink(folder + "/elsewhere.db", database);

  Launch();
  WebRequest load = Call("user-load", {});
  Frames(1);
  EXPECT_EQ(Json::Parse(load.body())["user"]["stageHigh"], 5);
  EXPECT_THAT(notices, testing::IsEmpty());
  EXPECT_TRUE(std::filesystem::is_symlink(database));
}

TEST_F(BuiltInTest, ASaveThatMeetsDamageIsKeptInTheMendedStore) {
  Launch();
  Call("user-save", {{"data", Record("Ann", 3)}});
  Launch();
  Call("user-save", {{"data", Record("Ann", 7)}});
  Frames(1);
  // Another writer makes the backend read the file again, and no longer from memory.
  Operator({"push", "chat/global", Line("GM", "hello")});
  kStoreDamage[2].second(database);

  // The damage is met while the backend runs. This save must be carried out again on the mended
  // store, not just answered, and stage 9 at the next launch proves it.
  WebRequest save = Call("user-save", {{"data", Record("Ann", 9)}});
  Frames(1);
  EXPECT_TRUE(save.IsSuccess()) << save.Problem();
  EXPECT_THAT(notices, ElementsAre(testing::HasSubstr("newest good copy")));
  Launch();
  WebRequest load = Call("user-load", {});
  Frames(1);
  EXPECT_EQ(Json::Parse(load.body())["user"]["stageHigh"], 9);
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(BuiltInTest, WithoutAGoodCopyADamagedStoreBeginsAnewAndAHostedOneIsLeftAlone) {
  Launch();
  Online::Stop();
  // Done after Stop, so that the closing backend cannot put a good copy in their place.
  for (int number = 1; number <= 3; ++number) std::ofstream(database + ".copy" + std::to_string(number)) << "x";
  kStoreDamage[2].second(database);
  Launch();
  EXPECT_THAT(notices, ElementsAre(testing::HasSubstr("a new game begins")));

  // A server's store holds many players, and none may be taken back to an older copy by itself.
  Online::Stop();
  kStoreDamage[2].second(database);
  server::Service hosted({.database = database, .asset_dir = folder});
  std::vector<server::Reply> replies = hosted.Process(std::vector<server::Job>{{1, {.name = "auth-anonymous"}}});
  EXPECT_EQ(replies.at(0).response.status, 503);
  // The mending above may have left a ".damaged", so a second one would show under the next
  // number.
  EXPECT_FALSE(std::filesystem::exists(database + ".damaged2"));
}

TEST_F(BuiltInTest, ACopyThatCannotBeWrittenIsToldOfOnceAndTriedAgainAWhileLater) {
  constexpr int64_t kLater = 6 * 60 * 1000;
  std::vector<std::string> failures;
  server::Service service({.database = database,
                           .asset_dir = folder,
                           .seed = 1,
                           .on_failure = [&](const std::string& why) { failures.push_back(why); },
                           .keeps_copies = true});
  int64_t at = 1'800'000'000'000;
  server::Ticket ticket = 0;
  auto ask = [&](const std::string& name, const Fields& fields, const std::string& token) {
    // The service gets its time from the request, so adding to `at` is what lets time pass here.
    server::Job job{++ticket, {name, EncodeForm(fields), token, "", at}};
    return service.Process({&job, 1}).at(0).response;
  };
  Json welcome = Json::Parse(ask("auth-device", {{"secret", std::string(40, 's')}}, "").body);
  auto save = [&] { return ask("user-save", {{"data", Record("Ann", 5)}}, welcome["token"].AsString()).status; };
  // Nothing can be written where the copy is drafted, as on a full disk.
  std::filesystem::create_directories(database + ".copy.new/in the way");
  at += kLater;
  EXPECT_EQ(save(), 200);
  // Turns without jobs must not report the same failure again.
  for (int idle = 0; idle < 5; ++idle) service.Process({});
  EXPECT_EQ(failures.size(), 1u);

  std::filesystem::remove_all(database + ".copy.new");
  // The way is free, but the clock has not moved since the failed try, so no new copy is due yet.
  EXPECT_EQ(save(), 200);
  EXPECT_FALSE(Files::Exists(database + ".copy2"));
  at += kLater;
  EXPECT_EQ(save(), 200);
  EXPECT_TRUE(Files::Exists(database + ".copy2"));
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(BuiltInTest, ADamagedSecretIsSetAsideAndThePlayerSignedInAgainFromItsCopy) {
  Launch();
  std::string uid = Online::UserId();
  std::string secret = Online::DeviceSecret().value.value();
  const std::string path = folder + "/device.secret";
  // The last entry has the right length and only hex digits, so its form does not give it away.
  // Its first digit is always changed: a 0 becomes 1, anything else 0.
  const std::pair<const char*, std::string> kDamage[] = {
      {"not hex", std::string(64, 'g')},
      {"garbage", std::string(4096, '\xe9')},
      {"short", "0123abcd"},
      {"other hex digits", std::string(secret).replace(0, 1, secret[0] == '0' ? "1" : "0")}};
  int set_aside = 0;
  for (const auto& [name, damaged] : kDamage) {
    SCOPED_TRACE(name);
    std::ofstream(path) << damaged;
    Online::SecretResult mended = Online::DeviceSecret();
    EXPECT_EQ(mended.value, secret);
    EXPECT_THAT(mended.notice, testing::HasSubstr("signed in again from its copy"));
    // The notice belongs to the call that mended the file; the next one finds it whole.
    EXPECT_EQ(Online::DeviceSecret().notice, "");
    // Earlier files are not overwritten: the four rounds leave ".damaged", ".damaged2",
    // ".damaged3" and ".damaged4".
    EXPECT_EQ(Files::Read(path + (++set_aside == 1 ? ".damaged" : ".damaged" + std::to_string(set_aside))), damaged);
    heard.clear();
    Online::SignInWithDevice(*mended.value, Keep());
    Frames(1);
    EXPECT_THAT(heard, ElementsAre(uid));
  }

  // With no good copy, no new player is made over the old one: the file stays for the player to decide.
  std::ofstream(path + ".copy") << "0123";
  std::ofstream(path) << std::string(64, 'g');
  Online::SecretResult lost = Online::DeviceSecret();
  EXPECT_THAT(lost.error, testing::HasSubstr("cannot tell who you are"));
  // Unlike in the rounds above, the damaged file is neither moved nor replaced.
  EXPECT_EQ(Files::Read(path), std::string(64, 'g'));
}

}  // namespace
