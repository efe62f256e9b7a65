/*
 * Sets two services, or two database connections, to work on one store from two threads, then
 * reads the store directly to see whether its tables still agree with each other and with what the
 * callers were told. A Side gathers the chat lines its stream delivers, while the test notes the
 * lines the service accepted. The threads are joined at the end of a block of their own, so the
 * checks after it read settled data. The other tests race for the last place in a mailbox and for
 * the first opening of an old store.
 */
#include <atomic>
#include <barrier>
#include <chrono>
#include <map>
#include <thread>

#include "platform/utf8.h"
#include "server/refusal.h"
#include "server/service/service.h"
#include "server/store/nodes.h"
#include "server/store/paths.h"
#include "tests/server/store_test.h"

namespace server {
namespace {

using testing::ElementsAreArray;
using testing::SizeIs;

/// Two services on one store, each on its own thread, as two servers would be.
class SharedStoreTest : public StoreTest {
 protected:
  // While both servers run, a Side is touched by its own thread alone, so its members need no
  // lock.
  struct Side {
    // Stays the first member: the test initialises a Side as an aggregate from a Service alone and
    // leaves the rest to their defaults.
    Service service;
    Ticket ticket = 0;
    std::vector<std::string> heard;  ///< The chat lines that its stream told of, in order.
    std::vector<std::string> said;
    int failures = 0;
    int64_t now = 1'800'000'000'000;

    std::vector<Reply> Process(std::vector<Job> jobs) {
      std::vector<Reply> replies = service.Process(jobs);
      for (const Reply& reply : replies) {
        // An ordinary answer has no events. Where there are some, a line such as `data: {...}`
        // loses its six leading characters and the rest is parsed as JSON.
        if (!reply.events) continue;
        for (const std::string& event : Utf8::Split(*reply.events, '\n')) {
          if (!event.starts_with("data: ")) continue;
          Json value = Json::Parse(event.substr(6))["value"];
          // A value that is not an object holds no chat line and is passed over.
          if (value.IsObject()) heard.push_back(value["m"].AsString());
        }
      }
      return replies;
    }
  };

  Job JobOf(Side& side, const std::string& token, const std::string& name, const Fields& fields) {
    return {++side.ticket, {name, EncodeForm(fields), token, "", side.now}};
  }

  HttpResponse Ask(Side& side, const std::string& token, const std::string& name, const Fields& fields) {
    // Goes through Side::Process, so that chat events arriving along with this answer are still
    // added to `heard`.
    return side.Process({JobOf(side, token, name, fields)}).at(0).response;
  }
};
TEST_ON_BOTH_STORES(SharedStoreTest);

TEST_P(SharedStoreTest, TwoServersWritingAtOnceLoseAndDoubleNothing) {
  constexpr int kPlayers = 12, kBatches = 40;
  std::atomic<int> failures = 0;
  auto count_failure = [&failures](const std::string&) { ++failures; };
  Side sides[2] = {{Service({database, folder, 1, "", "", count_failure})},
                   {Service({database, folder, 2, "", "", count_failure})}};
  std::vector<std::string> uids, tokens;
  // Even players sign in at side 0 and odd ones at side 1. They start at stage 30, above the 20 to
  // 25 that later saves carry, and use their uid as nickname.
  for (int i = 0; i < kPlayers; ++i) {
    Json welcome =
        Json::Parse(Ask(sides[i % 2], "", "auth-device", {{"secret", std::to_string(i) + std::string(32, '#')}}).body);
    uids.push_back(welcome["uid"].AsString());
    tokens.push_back(welcome["token"].AsString());
    ASSERT_EQ(Ask(sides[i % 2], tokens[i], "user-save", {{"data", Record(uids[i], 30)}}).status, 200);
  }
  // Player 0 takes the name that the referrals below give as recommender, so this has to be done
  // before the threads start.
  ASSERT_EQ(Ask(sides[0], tokens[0], "user-isNickOK", {{"newID", "Patron"}}).status, 200);
  // Both streams open before the first chat line is sent; otherwise `heard` could not be compared
  // with the stored lines from the beginning.
  for (Side& side : sides) {
    std::vector<Reply> opened =
        side.Process({JobOf(side, tokens[0], "listen", {{"watches", R"([{"id":1,"path":"chat/global","limit":0}])"}})});
    ASSERT_TRUE(opened.at(0).events);
  }

  // Each side serves its own half of the players, who share tallies, the chat and the names they want. Now and then
  // both serve all of them, as when a player comes back through the other server.
  auto serve = [&](int number) {
    Side& side = sides[number];
    // Seeded with the side's number, so a side draws the same numbers in each run; only the
    // interleaving of the two threads varies.
    std::mt19937 random(number);
    for (int batch = 0; batch < kBatches; ++batch) {
      // Slow enough for the limit on chat lines.
      side.now += 2000;
      std::vector<Job> jobs;
      for (int i = 0; i < kPlayers; ++i) {
        // In batch 3, side 1 with i = 5 gets 2 * (8 % 6) + 1 = 5, an odd player of its own. As i
        // runs to 11, each of its six players comes up twice. In batches 0, 8, 16 and so on, both
        // sides go through all twelve.
        int player = batch % 8 == 0 ? (i + batch) % kPlayers : 2 * ((i + batch) % (kPlayers / 2)) + number;
        const std::string& token = tokens[player];
        switch (random() % 5) {
          case 0:
          case 1:
            // Six stages and six ratings among twelve players make many of them share a score, so
            // both servers keep changing the same rows of tallies.
            jobs.push_back(JobOf(side, token, "user-save",
                                 {{"data", Record(uids[player], 20 + random() % 6, 90 + random() % 6)}}));
            break;
          case 2: {
            // A text such as `1-8-3` is unique, and its first two characters tell which side sent
            // it; the check of each side's order relies on that.
            std::string text = std::to_string(number) + "-" + std::to_string(batch) + "-" + std::to_string(i);
            jobs.push_back(
                JobOf(side, token, "db-push", {{"path", "chat/global"}, {"value", Line(uids[player], text)}}));
            break;
          }
          case 3:
            // Players on both sides want the same new names at once.
            jobs.push_back(
                JobOf(side, token, "user-isNickOK", {{"newID", "Rival" + std::to_string(batch * 3 + player % 3)}}));
            break;
          default:
            // Players 0, 1, 4, 5, 8 and 9 send the counter request and the others the referral, so
            // player 0, who is Patron, never names himself.
            jobs.push_back(JobOf(side, token, player % 4 < 2 ? "user-counter" : "user-fillRecommender",
                                 {{"recommender", "Patron"}}));
        }
      }
      std::vector<Reply> replies = side.Process(jobs);
      for (size_t i = 0; i < jobs.size(); ++i) {
        int status = replies.at(i).response.status;
        const Job& job = jobs[i];
        // Replies are matched to jobs by position. Only accepted lines count as said, since a
        // refused one must not turn up in the store.
        if (job.request.name == "db-push" && status == 200) {
          side.said.push_back(Json::Parse(Form(job.request.form).Text("value"))["m"].AsString());
        }
        // Refusals are expected: a taken name, a second referral. A failure of the store is not, such as two players
        // given one name.
        side.failures += status >= 500;
      }
    }
  };
  { std::jthread first(serve, 0), second(serve, 1); }

  size_t lines = sides[0].said.size() + sides[1].said.size();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // A side hears of the other's lines only while it processes something, so empty batches keep
  // both going. After 20 seconds the loop gives up, and the comparisons below show what is
  // missing.
  while ((sides[0].heard.size() < lines || sides[1].heard.size() < lines) &&
         std::chrono::steady_clock::now() < deadline) {
    for (Side& side : sides) side.Process({});
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  EXPECT_EQ(failures, 0) << "the store failed";
  Database db(database);
  std::vector<std::string> stored;
  for (const Database::Row& row :
       db.Select(2, "SELECT path, value FROM nodes WHERE path LIKE 'chat/global/%' ORDER BY path"))
    stored.push_back(Json::Parse(row[1])["m"].AsString());
  // As many stored lines as accepted ones: fewer would mean a lost line, more a doubled one.
  EXPECT_THAT(stored, SizeIs(lines));
  for (Side& side : sides) {
    EXPECT_EQ(side.failures, 0);
    EXPECT_THAT(side.heard, ElementsAreArray(stored)) << "every line once, in the order of its key";
    std::vector<std::string> own;
    for (const std::string& line : stored) {
      // Picks out one side's lines by their prefix, `0-` or `1-`, taken from the first line that
      // side had accepted.
      if (line.starts_with(side.said.at(0).substr(0, 2))) own.push_back(line);
    }
    EXPECT_THAT(own, ElementsAreArray(side.said)) << "each side's lines in the order it sent them";
  }
  // The running tallies must equal a fresh count of the scores. Two servers that both read a count
  // of 3 and both wrote 4 would show up here.
  EXPECT_EQ(db.Select(3, "SELECT board, score, players FROM tallies ORDER BY board, score"),
            db.Select(3, "SELECT board, score, COUNT(*) FROM scores GROUP BY board, score ORDER BY board, score"));
  for (int i = 0; i < kPlayers; ++i) {
    Json record = Json::Parse(*db.Text("SELECT record FROM players WHERE uid = :uid", {uids[i]}));
    EXPECT_EQ(db.Number("SELECT score FROM scores WHERE uid = :uid AND board = 0", {uids[i]}),
              record["stageHigh"].AsInt());
  }
  int64_t counted = *db.Number("SELECT COUNT(*) FROM marks WHERE mark = 'counted'");
  // The counter has to match the number of marks, and a counter with no row yet counts as 0.
  EXPECT_EQ(db.Number("SELECT value FROM counters WHERE name = 'players'").value_or(0), counted);
  int64_t referred = *db.Number("SELECT COUNT(*) FROM marks WHERE mark = 'referred'");
  // Without at least one referral the next check would compare zero with zero and prove nothing.
  EXPECT_GT(referred, 0);
  // Player 0 is the recommender, so his mailbox must hold exactly one mail for each referral
  // marked.
  EXPECT_EQ(db.Number("SELECT COUNT(*) FROM nodes WHERE path LIKE :mails", {"mails/" + uids[0] + "/%"}), referred);
}

TEST_P(SharedStoreTest, TwoServersFillingOneMailboxAtOnceStopAtItsBound) {
  constexpr int kRounds = 16;
  Database dbs[2] = {Database(database), Database(database)};
  std::barrier together(2);
  std::atomic<int> taken = 0;
  auto push = [&](Database& db) {
    for (int round = 0; round < kRounds; ++round) {
      // Releases both threads into the same round together, so that they compete for the one free
      // place in that mailbox.
      together.arrive_and_wait();
      try {
        db.Transact([&] { paths::Push(db, Path("mails/owner" + std::to_string(round)), Json::Object()); });
        // Reached only when the transaction has returned without throwing; a Refusal skips it, so
        // `taken` counts mails that went in.
        ++taken;
      } catch (const Refusal&) {
      }
    }
  };
  dbs[0].Transact([&] {
    for (int round = 0; round < kRounds; ++round) {
      // Starts at 1 and so pushes kMailboxSize - 1 mails, leaving a single place in each mailbox.
      for (int i = 1; i < paths::kMailboxSize; ++i) {
        paths::Push(dbs[0], Path("mails/owner" + std::to_string(round)), Json::Object());
      }
    }
  });
  { std::jthread first(push, std::ref(dbs[0])), second(push, std::ref(dbs[1])); }
  EXPECT_EQ(taken, kRounds) << "one of each two mails fits";
  for (int round = 0; round < kRounds; ++round) {
    EXPECT_EQ(nodes::CountChildren(dbs[0], "mails/owner" + std::to_string(round)), paths::kMailboxSize);
  }
}

TEST_P(SharedStoreTest, TwoServersStartingTogetherOnAnOldStoreBothOpenIt) {
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    {
      // A store as it was before it kept the keys of nicknames, or one still empty.
      Database db(database);
      // Odd rounds drop the index before the column it covers, as SQLite will not drop an indexed
      // column. The four-value INSERT fits only once nick_key is gone. This connection closes
      // before the two racing ones open.
      if (round % 2) {
        for (const char* table : {"players", "nick_claims"}) {
          db.Run(std::string("DROP INDEX ") + table + "_by_key");
          db.Run(std::string("ALTER TABLE ") + table + " DROP COLUMN nick_key");
        }
        db.Run("INSERT INTO players VALUES (:uid, :nick, 0, '{}')",
               {"uid-" + std::to_string(round), "Ranger" + std::to_string(round)});
      } else {
        for (const char* table : {"players", "nick_claims", "scores", "tallies", "nodes", "counters"}) {
          db.Run(std::string("DROP TABLE ") + table);
        }
      }
    }
    std::barrier together(2);
    std::atomic<int> opened = 0;
    auto open = [&] {
      together.arrive_and_wait();
      try {
        Database db(database);
        ++opened;
      } catch (const DatabaseError& error) {
        // An exception that escaped a thread would end the whole process, so it is reported as a
        // test failure instead.
        ADD_FAILURE() << error.what();
      }
    };
    { std::jthread first(open), second(open); }
    ASSERT_EQ(opened, 2) << "round " << round;
  }
  Database db(database);
  // Even rounds drop the players table with its rows, so after round 7 just the row of that round
  // is left, and its key must have been filled in on opening.
  EXPECT_EQ(db.Number("SELECT COUNT(*) FROM players WHERE nick_key IS NOT NULL"), 1);
}

}  // namespace
}  // namespace server
