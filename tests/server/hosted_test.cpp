/*
 * Drives real server processes on the loopback interface with the online client, with raw sockets
 * and with operator commands that go to the same store. A test starts a server with Serve, brings
 * in players with Join and then waits in RunUntil, which updates the clients on the test's own
 * thread until the expected state is there. Callbacks write into the Game they were made for, so
 * what a player has heard can be read straight from it. Signals to the processes stand in for
 * crashes, stalls and orderly ends.
 */
#include <arpa/inet.h>

#include <chrono>
#include <list>
#include <thread>

#include "platform/online/client.h"
#include "server/service/listeners.h"
#include "tests/server/store_test.h"
#include "tools/load/server_process.h"

namespace {

using Online::Result;
using testing::ElementsAre;
using testing::StartsWith;

/// Games against a real farstride-server.
class HostedTest : public StoreTest {
 protected:
  struct Game {
    explicit Game(const Online::Options& options) : client(options, nullptr) {}

    std::string uid() const { return client.session.uid(); }

    Online::Client client;
    std::vector<std::string> chat;
    // Empty until the watch on the player's mute first answers, then an empty string where no mute
    // is set. The two must stay apart, since Join waits for the first answer and tests compare
    // with the second.
    std::optional<std::string> mute;
  };

  // Port 0 lets the system pick a free port, which only ReadUrl can then tell. A test may call
  // this twice to put two servers on one store, and `servers.back()` is the one started last.
  std::string Serve(const std::string& address = "127.0.0.1:0", std::vector<std::string> more = {}) {
    more.insert(more.end(), {"--db", database, "--assets", folder, "--listen", address});
    return servers.emplace_back(more).ReadUrl();
  }

  // Runs the words as a process of its own on the same store, beside servers that hold it open.
  // Callers read true as accepted and false as refused.
  bool Command(std::vector<std::string> words) {
    words.insert(words.begin(), {"--db", database});
    return ServerProcess(words).End(0);
  }

  // The condition is tested before the first update, so one that already holds returns at once.
  // All games are updated, not just the one waited for, so that the others go on reading their
  // streams. Running out of time throws, which ends the test without a check at each call.
  void RunUntil(const std::function<bool()>& is_done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!is_done()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
      for (Game& game : games) game.client.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Makes a blocking call of one that answers by callback. `answer` lives in this frame and is
  // filled by reference while RunUntil updates the games; an answer given within `start` itself
  // needs no update.
  Result Await(const std::function<void(Online::Callback)>& start) {
    std::optional<Result> answer;
    start([&](const Result& result) { answer = result; });
    RunUntil([&] { return answer.has_value(); });
    return *answer;
  }

  Result Call(Game& game, const std::string& function, const Fields& fields = {}) {
    return Await([&](auto done) { game.client.Call(function, fields, done); });
  }

  Result SignIn(Game& game) {
    return Await([&](auto done) { game.client.session.SignIn("auth-anonymous", {}, done); });
  }

  /// Signed in, saved and listening.
  Game& Join(const std::string& nick, const Online::Options& options) {
    // The reference is captured by the callbacks below and returned to the test, so it must
    // outlive later joins; a list keeps its elements in place where a vector would move them.
    // Signing in comes first because the path of the mute needs the uid.
    Game& game = games.emplace_back(options);
    EXPECT_EQ(SignIn(game).error, "");
    EXPECT_EQ(Call(game, "user-save", {{"data", Record(nick)}}).error, "");
    game.client.events.Listen("chat/global", 2, [&game](const Result& line) {
      game.chat.push_back(Json::Parse(line.value.value())["m"].AsString());
    });
    game.client.events.Listen("mutes/" + game.uid(), {},
                              [&game](const Result& mute) { game.mute = mute.value.value_or(""); });
    // The watch on the mute answers even when there is no mute, while an empty chat has nothing to
    // report. So this is the sign that the game is listening, and what a test does next cannot run
    // ahead of it.
    RunUntil([&] { return game.mute.has_value(); });
    return game;
  }

  // The line is signed with the uid, not the nick, and the server accepts that as the sender's own
  // name.
  Result Say(Game& game, const std::string& text) {
    return Call(game, "db-push", {{"path", "chat/global"}, {"value", Line(game.uid(), text)}});
  }

  /// A bare connection that has sent `text`.
  static int Dial(const std::string& url, const std::string& text) {
    int wire = socket(AF_INET, SOCK_STREAM, 0);
    // Set before connecting, so that the connection starts with a small window. A peer that does
    // not read then soon holds up what the server sends to it.
    int small = 2048;
    setsockopt(wire, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{AF_INET, htons(std::stoi(url.substr(url.rfind(':') + 1))), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(wire, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    send(wire, text.data(), text.size(), MSG_NOSIGNAL);
    return wire;
  }

  /// All that comes until the server hangs up.
  static std::string ReadToEnd(int wire) {
    // Zero from recv is an orderly end and a negative result an error such as a reset; both end
    // the loop, and what came before is returned. The descriptor is closed here, so the caller
    // must not use it again. A connection that the server keeps open would block this.
    std::string text;
    char data[65536];
    for (ssize_t size; (size = recv(wire, data, sizeof data, 0)) > 0;) text.append(data, size);
    close(wire);
    return text;
  }

  // Members are destroyed in reverse order, so the clients go before the servers they talk to.
  std::list<ServerProcess> servers;
  std::list<Game> games;
};
TEST_ON_BOTH_STORES(HostedTest);

TEST_P(HostedTest, GamesOnTwoServersOfOneStoreHearEachOtherAndTheOperator) {
  Game& ann = Join("Ann", {.server_url = Serve()});
  Game& bob = Join("Bob", {.server_url = Serve()});
  Say(ann, "안녕 & hello");
  Say(bob, "hi");
  EXPECT_TRUE(Command({"push", "chat/global", R"({"n":"Admin","t":"shout","m":"Behave"})"}));
  EXPECT_TRUE(Command({"set", "mutes/" + bob.uid(), "99999999999999"}));
  EXPECT_FALSE(Command({"set", "mutes/Bob", "1"}));
  // Bob's mute must have arrived as well before he speaks again. The two greetings and the
  // operator's line make three, and they come in one order to both games because each was finished
  // before the next was sent.
  RunUntil([&] { return ann.chat.size() >= 3 && bob.chat.size() >= 3 && bob.mute != ""; });
  for (Game* game : {&ann, &bob}) EXPECT_THAT(game->chat, ElementsAre("안녕 & hello", "hi", "Behave"));
  EXPECT_EQ(ann.mute, "");
  EXPECT_EQ(Say(bob, "but").error, "You cannot chat at the moment.");
  EXPECT_EQ(Json::Parse(Call(ann, "user-findMatch", {{"mmr", "100"}}).value.value())["nick"], "Bob");
  for (ServerProcess& server : servers) EXPECT_TRUE(server.End(SIGTERM));
}

TEST_P(HostedTest, AKillLosesNoAcknowledgedSaveAndNoLine) {
  std::string url = Serve();
  Game& ann = Join("Ann", {.server_url = url});
  Game& bob = Join("Bob", {.server_url = url});
  Say(ann, "0");
  int acknowledged = 0;
  // Forty saves are started without waiting, so the kill after twenty answers is likely to find
  // others under way. The callback also checks that the answers come in the order of the calls.
  for (int stage = 1; stage <= 40; ++stage) {
    ann.client.Call("user-save", {{"data", Record("Ann", stage)}}, [&, stage](const Result& result) {
      if (result.ok()) EXPECT_EQ(++acknowledged, stage);
    });
  }
  RunUntil([&] { return acknowledged >= 20; });
  servers.back().End(SIGKILL);
  // The saves still open must have ended before `acknowledged` is used as a final count.
  RunUntil([&] { return ann.client.connection.IsIdle(); });
  EXPECT_EQ(Say(bob, "lost").error, "The server cannot be reached.");
  for (const char* text : {"1", "2", "3"}) Operator({"push", "chat/global", Line("Admin", text)});

  Serve(url.substr(url.rfind('/') + 1));
  Say(bob, "4");
  RunUntil([&] { return ann.chat.size() >= 5 && bob.chat.size() >= 5; });
  for (Game* game : {&ann, &bob}) EXPECT_THAT(game->chat, ElementsAre("0", "1", "2", "3", "4"));
  // More than the acknowledged stage is allowed, since a save can be stored and its answer lost in
  // the kill. With 23 acknowledged, a stored 25 is right and a stored 22 is a loss.
  EXPECT_GE(Json::Parse(Call(ann, "user-load").value.value())["user"]["stageHigh"].AsInt(), acknowledged);
}

TEST_P(HostedTest, AServerOutlivesTheLossOfItsDatabaseConnection) {
  if (GetParam() != "Postgres") GTEST_SKIP() << "a file has no connection to lose";
  Game& ann = Join("Ann", {.server_url = Serve()});
  // Ends all other sessions on this database, the server's included, and spares the one that runs
  // the statement. The operator's line below does not pass through the server, so Ann hears it
  // only if the server has found its way back to the store.
  server::Database(database).Text(
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database()"
      " AND pid <> pg_backend_pid()");
  Operator({"push", "chat/global", Line("Admin", "Back again")});
  RunUntil([&] { return !ann.chat.empty(); });
  EXPECT_EQ(Say(ann, "Good").error, "");
}

TEST_P(HostedTest, AnOperatorsLimitsHoldAndPasswordsAreHashedAsideForTheWholeServer) {
  EXPECT_FALSE(ServerProcess({"--db", database, "--limit", "new-accounts=many", "--listen", "127.0.0.1:0"}).End(0));
  std::string url = Serve("127.0.0.1:0", {"--limit", "new-accounts-per-address=2,60"});
  Fields account = {{"email", "ann@example.org"}, {"password", "135790"}};
  // Each call uses a new game and so a new session. The uid or the error comes back as one string,
  // which lets a test compare either.
  auto sign_in = [&](const char* function, const Fields& fields) {
    Game& game = games.emplace_back(Online::Options{.server_url = url});
    Result result = Await([&](auto done) { game.client.session.SignIn(function, fields, done); });
    return result.ok() ? game.uid() : result.error;
  };
  std::string ann = sign_in("auth-create", account);
  EXPECT_THAT(ann, StartsWith("Hero-"));
  EXPECT_EQ(sign_in("auth-email", account), ann);
  EXPECT_THAT(sign_in("auth-anonymous", {}), StartsWith("Hero-"));
  // The limit allows two new accounts: auth-create made the first and the anonymous sign-in before
  // this the second. Signing in to an account that exists uses up nothing, and it still works once
  // the limit is reached.
  EXPECT_EQ(sign_in("auth-anonymous", {}), "Too many new accounts are being made. Please try again later.");
  EXPECT_EQ(sign_in("auth-email", account), ann);
}

/// What does not depend on the store.
class FrontTest : public HostedTest {};
// A parameterised suite gets its values under its own name, so the instantiation for the base
// fixture does not reach this one.
INSTANTIATE_TEST_SUITE_P(On, FrontTest, testing::Values("Sqlite"), [](const auto& test) { return test.param; });

TEST_P(FrontTest, AGameTrustsOnlyAVerifiedCertificateOrItsOwnMachine) {
  std::string cert = folder + "/cert.pem", key = folder + "/key.pem";
  // The certificate signs itself and names only the address 127.0.0.1. Given as `ca_file` it is
  // trusted for that address, but not under the name localhost, which is the second refusal below.
  ASSERT_EQ(std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=farstride"
                         " -addext subjectAltName=IP:127.0.0.1 -out " +
                         cert + " -keyout " + key + " 2>/dev/null")
                            .c_str()),
            0);
  std::string url = Serve("127.0.0.1:0", {"--cert", cert, "--key", key});
  Game& ann = Join("Ann", {.server_url = url, .ca_file = cert});
  Say(ann, "secret");
  RunUntil([&] { return !ann.chat.empty(); });

  const char* kUntrusted = "The server's certificate is not trusted.";
  EXPECT_EQ(SignIn(games.emplace_back(Online::Options{.server_url = url})).error, kUntrusted);
  std::string other_name = "https://localhost" + url.substr(url.rfind(':'));
  EXPECT_EQ(SignIn(games.emplace_back(Online::Options{.server_url = other_name, .ca_file = cert})).error, kUntrusted);
  // Two of these would pass a careless comparison of prefixes: the loopback address is there only
  // the start of a longer host name, and "localhost" before the @ is a user name, with example.org
  // as the host.
  for (const char* plain :
       {"http://203.0.113.9", "http://127.0.0.1.example.org", "http://localhost@example.org", "file:///etc"}) {
    EXPECT_EQ(SignIn(games.emplace_back(Online::Options{.server_url = plain})).error,
              "The server's address must begin with https://.")
        << plain;
  }
  EXPECT_TRUE(servers.back().End(SIGTERM));
}

TEST_P(FrontTest, BadSlowAndStalledPeersAreTurnedAwayWhileOthersAreServed) {
  std::string url = Serve();
  Game& ann = Join("Ann", {.server_url = url});
  // Announces 100 bytes and sends two, so the server is left waiting for the other 98.
  int slow = Dial(url, "POST /user-save/ HTTP/1.1\r\nContent-Length: 100\r\n\r\nda");
  std::string form = EncodeForm({{"watches", R"([{"id":1,"path":"chat/global","limit":200}])"}});
  int stalled = Dial(url, "POST /listen/ HTTP/1.1\r\nAuthorization: " + ann.client.session.token() +
                              "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form);

  EXPECT_THAT(ReadToEnd(Dial(url, "\x16\x03 nonsense\r\n\r\n")), StartsWith("HTTP/1.1 400"));
  // No body follows, so the refusal has to come from the announced length alone.
  EXPECT_THAT(ReadToEnd(Dial(url, "POST /user-save/ HTTP/1.1\r\nContent-Length: 9000000\r\n\r\n")),
              StartsWith("HTTP/1.1 413"));
  EXPECT_THAT(ReadToEnd(Dial(url, "GET /user-load/ HTTP/1.1\r\nConnection: close\r\n\r\n")),
              StartsWith("HTTP/1.1 401"));

  // Forty lines of 200,000 bytes make 8,000,000, and the stalled peer reads none of them
  // meanwhile. Ann must get each line before the next is pushed, which shows that the stalled
  // stream holds up nobody. That peer has been cut off if it ends with less than the whole.
  constexpr size_t kLines = 40, kLineBytes = 200'000;
  for (size_t i = 1; i <= kLines; ++i) {
    Operator({"push", "chat/global", Line("Admin", std::string(kLineBytes, 'x'))});
    RunUntil([&] { return ann.chat.size() == i; });
  }
  EXPECT_EQ(ReadToEnd(slow), "");
  EXPECT_LT(ReadToEnd(stalled).size(), kLines * kLineBytes);
}

TEST_P(FrontTest, AGameWhoseStreamIsCutOffComesBackToAFreshSnapshot) {
  std::string url = Serve();
  Game& ann = Join("Ann", {.server_url = url});
  std::string form = EncodeForm({{"watches", R"([{"id":1,"path":"chat/global","limit":1}])"}});
  std::string listen = "POST /listen/ HTTP/1.1\r\nAuthorization: " + ann.client.session.token() +
                       "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
  // Each of them opened after the game's own, which the last one ends.
  std::vector<int> others;
  // Waiting for the first bytes of each stream fixes the order in which they open. Without it,
  // which stream is the oldest would be left to chance.
  for (size_t i = 0; i < server::Listeners::kMaxStreamsPerPlayer; ++i) {
    others.push_back(Dial(url, listen));
    char first[16];
    ASSERT_GT(recv(others.back(), first, sizeof first, 0), 0);
  }
  EXPECT_TRUE(Command({"set", "mutes/" + ann.uid(), "99999999999999"}));
  RunUntil([&] { return ann.mute == "99999999999999"; });
  Operator({"push", "chat/global", Line("Admin", "back")});
  RunUntil([&] { return !ann.chat.empty(); });
  EXPECT_EQ(ann.chat.back(), "back");
  // The game's return has ended the oldest of the others.
  timeval patience{1, 0};
  // The receive timeout brings recv back with -1 after a second, so the loop can look at its
  // deadline. Only 0, the server's orderly close, counts as the end; data still waiting in the
  // stream is read past.
  setsockopt(others[0], SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  char data[4096];
  ssize_t size = 1;
  while (size != 0 && std::chrono::steady_clock::now() < deadline) size = recv(others[0], data, sizeof data, 0);
  EXPECT_EQ(size, 0);
  for (int other : others) close(other);
}

TEST_P(FrontTest, ARequestToASilentServerTimesOut) {
  Game& ann = Join("Ann", {.server_url = Serve()});
  // A stopped process keeps its sockets open and the system still takes data for them, so nothing
  // reports a failure. Only the request's own timeout can end the wait.
  kill(servers.back().pid(), SIGSTOP);
  HttpRequest request = ann.client.connection.Post("ping", {});
  request.timeout = 0.2;
  EXPECT_EQ(Await([&](auto done) { ann.client.connection.Send(request, Online::AsResult(done)); }).error,
            "The server did not answer in time.");
}

}  // namespace
