#include <atomic>
#include <barrier>
#include <chrono>
#include <map>
#include <thread>
#include <tuple>

#include "server/store/paths.h"
#include "tests/server/service_test.h"

namespace server {
namespace {

TEST(LimitsTest, NetworksAreTheLeadingBitsOfAnAddressAndSettingsAreChecked) {
  Limits limits;
  ASSERT_TRUE(SetLimit(limits, "network-bits=24,56"));
  const std::tuple<std::string, std::string, bool> kPairs[] = {
      {"203.0.113.9", "203.0.113.200", true},           {"203.0.113.9", "203.0.114.9", false},
      {"203.0.113.9", "::ffff:203.0.113.77", true},     {"2001:db8:1:2a::1", "2001:db8:1:2b:ffff::9", true},
      {"2001:db8:1:2a::1", "2001:db8:1:12a::1", false}, {"2001:db8::1", "203.0.113.9", false},
  };
  for (const auto& [one, other, is_same] : kPairs) {
    EXPECT_EQ(NetworkOf(one, limits) == NetworkOf(other, limits), is_same) << one << " " << other;
  }
  for (const char* wrong : {"network-bits=33,64", "chat-lines=0,1", "chat-lines=5", "chat-lines=5,x", "referrals=3",
                            "referrals-per-day=-1", "reports=1,1e9", "new-accounts", "streams-per-player=0",
                            "stream-backlog-bytes=1.5", "all-stream-backlog-bytes=4294967296"}) {
    EXPECT_FALSE(SetLimit(limits, wrong)) << wrong;
  }
  EXPECT_EQ(limits.ipv4_network_bits, 24);
  ASSERT_TRUE(SetLimit(limits, "all-stream-backlog-bytes=1048576"));
  EXPECT_EQ(limits.all_backlog_bytes, 1 << 20);
}

class AbuseTest : public ServiceTest {
 protected:
  /// The statuses of the answers to `count` requests, each from a fresh account.
  std::vector<int> FromNewAccounts(int count, const std::string& name, const std::function<Fields(int)>& fields) {
    std::vector<int> statuses;
    for (int i = 0; i < count; ++i) {
      Json welcome = Read({}, "auth-anonymous");
      statuses.push_back(Ask({welcome["uid"].AsString(), welcome["token"].AsString()}, name, fields(i)).status);
    }
    return statuses;
  }

  /// Serves the jobs, and then serves nothing until every one of them has its answer, however long hashing takes.
  /// `every` gets all the replies on the way, the events and any second answer among them.
  std::map<Ticket, HttpResponse> Await(std::vector<Job> jobs, std::vector<Reply>* first = nullptr,
                                       std::vector<Reply>* every = nullptr) {
    std::map<Ticket, HttpResponse> answers;
    std::vector<Reply> replies = Process(jobs);
    if (first) *first = replies;
    auto is_asked = [&](Ticket ticket) {
      return std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.ticket == ticket; });
    };
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);;) {
      for (Reply& reply : replies) {
        if (!reply.events && is_asked(reply.to[0])) answers.emplace(reply.to[0], reply.response);
      }
      if (every) every->insert(every->end(), replies.begin(), replies.end());
      if (answers.size() == jobs.size() || std::chrono::steady_clock::now() > deadline) return answers;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      replies = Process({});
    }
  }
};
TEST_ON_BOTH_STORES(AbuseTest);

TEST_P(AbuseTest, AccountsInBulkFromOnePlaceStopWhileItsPlayersStillSignIn) {
  // Five players behind one address, each with his own device, and a network around it.
  std::vector<Player> players;
  for (int i = 0; i < 5; ++i) players.push_back(SignIn("player " + std::to_string(i)));
  EXPECT_EQ(Ask({}, "auth-anonymous").status, 429);
  EXPECT_EQ(Ask({}, "auth-device", {{"secret", std::string(40, 'n')}}).status, 429);
  EXPECT_EQ(Ask({}, "auth-create", {{"email", "new@example.org"}, {"password", "135790"}}).status, 429);
  int next_door = 0;
  for (int i = 0; i < 30; ++i) {
    address = "203.0.113." + std::to_string(100 + i);
    next_door += Ask({}, "auth-anonymous").ok();
  }
  EXPECT_EQ(next_door, 15) << "the network takes 20 at once";
  address = "198.51.100.7";
  EXPECT_TRUE(Ask({}, "auth-anonymous").ok());

  // Launches behind the first address sign in as often as they like, even after a guesser used up its failures.
  address = "203.0.113.9";
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Ask({}, "auth-token", {{"token", "forged.1.x"}}).status, 401);
  EXPECT_EQ(Ask({}, "auth-token", {{"token", "forged.1.x"}}).status, 429);
  // The same address mapped into IPv6 is no other.
  address = "::ffff:203.0.113.9";
  EXPECT_EQ(Ask({}, "auth-token", {{"token", "forged.1.x"}}).status, 429);
  address = "203.0.113.9";
  for (int launch = 0; launch < 40; ++launch) {
    const Player& player = players[launch % players.size()];
    Json welcome = Read({}, "auth-device", {{"secret", "player " + std::to_string(launch % 5) + std::string(32, '#')}});
    EXPECT_EQ(welcome["uid"], player.uid);
    EXPECT_EQ(Read({}, "auth-token", {{"token", welcome["refresh"].AsString()}})["uid"], player.uid);
  }

  // All addresses together are limited too, and an operator sets how much.
  service.reset();
  ASSERT_TRUE(SetLimit(limits, "new-accounts=3,60"));
  int anywhere = 0;
  for (int i = 0; i < 6; ++i) {
    address = "2001:db8:" + std::to_string(i) + "::1";
    anywhere += Ask({}, "auth-anonymous").ok();
  }
  EXPECT_EQ(anywhere, 3);
}

TEST_P(AbuseTest, ChatLinesAndReportsAreCountedByAddressToo) {
  ASSERT_TRUE(SetLimit(limits, "new-accounts-per-address=100,1"));
  ASSERT_TRUE(SetLimit(limits, "new-accounts-per-network=100,1"));
  ASSERT_TRUE(SetLimit(limits, "reports-per-address=10,60"));
  auto chat = [&](int count) {
    std::vector<int> statuses;
    for (int i = 0; i < count; ++i) {
      Json welcome = Read({}, "auth-anonymous");
      Player player{welcome["uid"].AsString(), welcome["token"].AsString()};
      statuses.push_back(Say(player, Line(player.uid, "hi")));
    }
    return statuses;
  };
  std::vector<int> lines = chat(25);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), 200), 20);
  EXPECT_EQ(lines.back(), 429);
  std::vector<int> reports = FromNewAccounts(12, "etc-report", [](int i) {
    return Fields{{"kind", "crash"}, {"name", std::to_string(i)}};
  });
  EXPECT_EQ(std::count(reports.begin(), reports.end(), 200), 10);

  address = "198.51.100.7";
  EXPECT_EQ(chat(1)[0], 200);
  EXPECT_EQ(FromNewAccounts(1, "etc-log", [](int) { return Fields{{"crash", "here"}}; })[0], 200);
  // An IPv6 host picks the end of its address as it likes, so all of one /64 is one address.
  int from_one_host = 0;
  for (int i = 0; i < 25; ++i) {
    address = "2001:db8:5:6:" + std::to_string(i + 1) + "::1";
    from_one_host += chat(1)[0] == 200;
  }
  EXPECT_EQ(from_one_host, 20);
  address = "2001:db8:5:7::1";
  EXPECT_EQ(chat(1)[0], 200);
  // The game's own backend has no address, and only its one player.
  address = "";
  EXPECT_EQ(chat(1)[0], 200);
}

TEST_P(AbuseTest, AnActionIsCountedOnceWhenItsBatchRunsAgain) {
  ASSERT_TRUE(SetLimit(limits, "chat-lines=2,60"));
  Player ann = Join("Ann");
  // On PostgreSQL the second room's feed is locked out of order, and the batch starts over to take both in order.
  std::vector<Job> jobs;
  for (const char* room : {"chat/global", "chat/English"}) {
    jobs.push_back(JobOf(ann, "db-push", {{"path", room}, {"value", Line("Ann", "hi")}}));
  }
  std::vector<Reply> replies = Process(jobs);
  ASSERT_THAT(replies, testing::SizeIs(2));
  for (const Reply& reply : replies) EXPECT_EQ(reply.response.status, 200) << reply.response.body;
  EXPECT_EQ(Say(ann, Line("Ann", "hi")), 429) << "the burst is spent";
}

TEST_P(AbuseTest, AReferralPaysAFewTimesADayAndAFullMailboxTakesNoMore) {
  ASSERT_TRUE(SetLimit(limits, "new-accounts-per-address=100,1"));
  Player bob = Join("Bob");
  auto refer = [&] {
    Player referrer = SignIn("referrer " + std::to_string(ticket));
    Save(referrer, Record("R" + std::to_string(ticket), 20));
    return Ask(referrer, "user-fillRecommender", {{"recommender", "Bob"}, {"user", "R"}}).status;
  };
  const std::vector<int> kFourToday = {200, 200, 200, 429};
  EXPECT_EQ((std::vector{refer(), refer(), refer(), refer()}), kFourToday);
  EXPECT_EQ(Get(bob, "mails/" + bob.uid).Size(), 3u);
  now += 24 * 3600 * 1000;
  EXPECT_EQ(refer(), 200);
  bob = SignIn("Bob");

  {
    Database db(database);
    db.Transact([&] {
      for (size_t i = Get(bob, "mails/" + bob.uid).Size(); i < 99; ++i)
        paths::Push(db, Path("mails/" + bob.uid), Json::Object());
    });
  }
  Operator({"push", "mails/" + bob.uid, "{}"});
  EXPECT_ANY_THROW(Operator({"push", "mails/" + bob.uid, "{}"}));
  EXPECT_ANY_THROW(Operator({"set", "mails/" + bob.uid + "/extra", "{}"}));
  // A mail that is there may still be changed.
  Operator({"set", "mails/" + bob.uid + "/" + Get(bob, "mails/" + bob.uid).Members()[0].first, R"({"n":1})"});
  Player late = SignIn("late");
  Save(late, Record("Late", 20));
  EXPECT_EQ(Ask(late, "user-fillRecommender", {{"recommender", "Bob"}, {"user", "Late"}}).status, 409);
  EXPECT_EQ(Get(bob, "mails/" + bob.uid).Size(), 100u);
  // Once he has claimed a mail, the one who waited registers him after all.
  Ask(bob, "db-remove", {{"path", "mails/" + bob.uid + "/" + Get(bob, "mails/" + bob.uid).Members()[0].first}});
  EXPECT_EQ(Ask(late, "user-fillRecommender", {{"recommender", "Bob"}, {"user", "Late"}}).status, 200);
}

TEST_P(AbuseTest, TwoServersReferringOnePlayerAtOnceStillPayOnlyAFewTimes) {
  constexpr int kRounds = 16;
  for (const char* limit : {"new-accounts-per-address=100,1", "new-accounts-per-network=100,1", "new-accounts=100,1",
                            "referrals-per-day=1"}) {
    ASSERT_TRUE(SetLimit(limits, limit));
  }
  // In each round two players refer one player at once, one at each server, so that the two meet at his last payment.
  std::vector<Player> referred;
  std::vector<Job> jobs[2];
  for (int round = 0; round < kRounds; ++round) {
    std::string nick = "Bob" + std::to_string(round);
    referred.push_back(Join(nick));
    for (std::vector<Job>& side : jobs) {
      Player referrer = SignIn("referrer " + std::to_string(ticket));
      Save(referrer, Record("R" + std::to_string(ticket), 20));
      side.push_back(JobOf(referrer, "user-fillRecommender", {{"recommender", nick}, {"user", "R"}}));
    }
  }
  Service other(ServiceOptions{.database = database, .asset_dir = folder, .seed = 2, .limits = limits});
  std::barrier together(2);
  std::atomic<int> paid = 0;
  auto refer = [&](Service& at, const std::vector<Job>& own) {
    for (const Job& job : own) {
      together.arrive_and_wait();
      paid += at.Process({&job, 1})[0].response.ok();
    }
  };
  {
    std::jthread one([&] { refer(*service, jobs[0]); });
    std::jthread two([&] { refer(other, jobs[1]); });
  }
  EXPECT_EQ(paid, kRounds);
  for (const Player& player : referred) EXPECT_EQ(Get(player, "mails/" + player.uid).Size(), 1u);
}

TEST_P(AbuseTest, SavesAreAnsweredWhilePasswordsWaitForTheirHash) {
  password_threads = 1;
  ASSERT_TRUE(SetLimit(limits, "waiting-passwords=6"));
  Player ann = Join("Ann");
  std::vector<Job> jobs;
  for (int i = 0; i < 8; ++i) {
    address = "198.51." + std::to_string(i) + ".1";
    jobs.push_back(JobOf({}, "auth-create", {{"email", std::to_string(i) + "@example.org"}, {"password", "135790"}}));
  }
  jobs.push_back(JobOf(ann, "user-save", {{"data", Record("Ann", 5)}}));
  std::vector<Reply> first;
  std::map<Ticket, HttpResponse> answers = Await(jobs, &first);
  // The save is answered at once, and the passwords past those that may wait are turned away at once.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].response.status, 503);
  EXPECT_EQ(first[1].response.status, 503);
  EXPECT_EQ(first[2].to[0], jobs.back().ticket);
  EXPECT_EQ(first[2].response.status, 200);
  ASSERT_EQ(answers.size(), jobs.size());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(answers[jobs[i].ticket].status, 200) << i;

  Json uid = Json::Parse(answers[jobs[0].ticket].body)["uid"];
  Fields right = {{"email", "0@example.org"}, {"password", "135790"}};
  std::vector<Job> sign_ins = {JobOf({}, "auth-email", right), JobOf({}, "auth-email", {right[0], {"password", "x"}}),
                               JobOf({}, "auth-create", right)};
  answers = Await(sign_ins);
  EXPECT_EQ(Json::Parse(answers[sign_ins[0].ticket].body)["uid"], uid);
  EXPECT_EQ(answers[sign_ins[1].ticket].status, 401);
  EXPECT_EQ(answers[sign_ins[2].ticket].status, 409);
}

TEST_P(AbuseTest, ASignInWhosePasswordIsOnItsWayIsAnsweredOnceWhenItsBatchFails) {
  password_threads = 1;
  ASSERT_TRUE(SetLimit(limits, "new-accounts-per-address=1,60"));
  address = "198.51.100.1";
  Player bob = Join("Bob", 1);
  address = "198.51.100.2";
  Player ann = Join("Ann", 1);
  // Only one player can pass stage 500, so Ann's save fails the batch, which is then served job by job.
  Database(database).Run("CREATE UNIQUE INDEX jam ON scores (board) WHERE score > 500");
  EXPECT_EQ(Save(bob, Record("Bob", 600)), 200);
  address = "198.51.100.3";
  Fields made = {{"email", "new@example.org"}, {"password", "135790"}};
  Job create = JobOf({}, "auth-create", made);
  std::vector<Reply> replies = Process({create, JobOf(ann, "user-save", {{"data", Record("Ann", 600)}})});
  // A later password is done after this one.
  address = "198.51.100.4";
  Await({JobOf({}, "auth-create", {{"email", "after@example.org"}, {"password", "135790"}})}, nullptr, &replies);
  std::vector<HttpResponse> answers;
  for (const Reply& reply : replies) {
    if (reply.to[0] == create.ticket) answers.push_back(reply.response);
  }
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, 200) << answers[0].body;
  address = "198.51.100.5";
  Job sign_in = JobOf({}, "auth-email", made);
  HttpResponse signed_in = Await({sign_in})[sign_in.ticket];
  ASSERT_EQ(signed_in.status, 200) << signed_in.body;
  EXPECT_EQ(Json::Parse(signed_in.body)["uid"], Json::Parse(answers[0].body)["uid"]);
}

TEST_P(AbuseTest, AnOutageIsToldOnce) {
  Player ann = Join("Ann", 1), bob = Join("Bob", 1);
  // Only one player can pass stage 500.
  Database(database).Run("CREATE UNIQUE INDEX jam ON scores (board) WHERE score > 500");
  EXPECT_EQ(Save(bob, Record("Bob", 600)), 200);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Save(ann, Record("Ann", 600 + i)), 503);
  EXPECT_EQ(failures.size(), 1u);
  // As on a full disk, reads still work meanwhile, and do not end the outage.
  for (int i = 0; i < 3; ++i) {
    std::vector<Reply> replies =
        Process({JobOf(ann, "user-load", {}), JobOf(ann, "user-save", {{"data", Record("Ann", 650)}})});
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].response.status, 200);
    EXPECT_EQ(replies[1].response.status, 503);
  }
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_EQ(Save(ann, Record("Ann", 2)), 200);
  EXPECT_EQ(Save(ann, Record("Ann", 700)), 503);
  EXPECT_EQ(failures.size(), 2u);
}

}  // namespace
}  // namespace server
