/*
 * Hands jobs to the service and checks the replies: statuses, JSON and the events for open
 * streams. Time is the fixture's `now` in milliseconds, which tests move by hand, so expiry and
 * rate limits need no waiting. Most tests sign players in, act with their tokens, and then look at
 * the outcome as a player or as the operator. Some open the Database themselves, to prepare rows
 * or to call the store's functions inside Transact. Tickets are counted up job by job, so a test
 * can work out beforehand which stream a later reply is for.
 */
#include "tests/server/service_test.h"
#include "server/store/ladder.h"
#include "server/store/nodes.h"
#include "server/store/paths.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST_ON_BOTH_STORES(ServiceTest);

TEST_P(ServiceTest, OnlyAGenuineFreshTokenNamesTheCaller) {
  Player ann = Join("Ann"), bob = Join("Bob");
  EXPECT_EQ(SignIn("Ann").uid, ann.uid);
  std::string refresh = Read({}, "auth-anonymous")["refresh"].AsString();
  // The third token puts Bob's uid before the rest of Ann's token, so the name no longer fits what
  // vouches for it. The fourth is genuine but made for refreshing, and must not open anything
  // else; the check after the loop tries the reverse.
  for (std::string token : {std::string(), std::string("a.b.c"), bob.uid + ann.token.substr(ann.uid.size()), refresh}) {
    for (const char* name : {"user-load", "user-save", "db-get", "etc-log", "listen"}) {
      EXPECT_EQ(Ask({"", token}, name).status, 401) << name << " with " << token;
    }
  }
  EXPECT_EQ(Ask({}, "auth-token", {{"token", ann.token}}).status, 401);

  // The save is accepted, but the id in the record counts for nothing: it is stored under the
  // caller's uid and Bob's stage stays 0.
  Json claims_to_be_bob = Json::Parse(Record("Ann", 9));
  claims_to_be_bob.Set("id", bob.uid);
  EXPECT_EQ(Save(ann, claims_to_be_bob.Write()), 200);
  // With the service dropped, the reads that follow must come from the store, and tokens given out
  // before must still hold.
  service.reset();
  EXPECT_EQ(Read(ann, "user-load")["user"]["id"], ann.uid);
  EXPECT_EQ(Read(bob, "user-load")["user"]["stageHigh"], 0);

  // An hour on, the access token has run out while the refresh token still works.
  now += 3600 * 1000;
  EXPECT_EQ(Ask(ann, "user-load").status, 401);
  EXPECT_EQ(Ask({}, "auth-token", {{"token", refresh}}).status, 200);
}

TEST_P(ServiceTest, PasswordsAreHashedAndCannotBeGuessedAtSpeed) {
  Fields right = {{"email", "Dev@example.org"}, {"password", "135790"}};
  Json uid = Read({}, "auth-create", right)["uid"];
  // The address differs from the first only in the case of a letter, and counts as the same
  // account.
  EXPECT_EQ(Ask({}, "auth-create", {{"email", "dev@example.org"}, {"password", "stolen"}}).status, 409);
  EXPECT_EQ(Read({}, "auth-email", right)["uid"], uid);
  // After one good sign-in and nine wrong ones even the right password gets 429, so a guesser
  // cannot tell whether he has hit it. A minute later it works again.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Ask({}, "auth-email", {right[0], {"password", "000000"}}).status, 401);
  EXPECT_EQ(Ask({}, "auth-email", right).status, 429);
  now += 60'000;
  EXPECT_EQ(Ask({}, "auth-email", right).status, 200);

  SignIn("device-secret");
  // Looks at the rows themselves, past the service. Name and hash are joined so that one check
  // covers a secret left readable in either column.
  for (const Database::Row& row : Database(database).Select(2, "SELECT name, password_hash FROM logins")) {
    EXPECT_THAT(row[0] + row[1], Not(testing::AnyOf(HasSubstr("135790"), HasSubstr("device-secret"))));
  }
}

TEST_P(ServiceTest, ABadRecordIsRefusedAndTheStoredOneKept) {
  Player ann = SignIn("Ann");
  EXPECT_EQ(Read(ann, "user-load"), Json::Object({{"user", nullptr}, {"now", now}}));
  Join("Bob");
  // The closing brace is left off so that the cases can add a field; `good` by itself is therefore
  // a malformed record. The device holds a quote and SQL, which must come back from the store as
  // plain text.
  std::string good = R"({"nick":"Ann","device":"'); DROP TABLE players; -- :x + é&=","lastLogin":1800000000000)";
  EXPECT_EQ(Save(ann, good + "}"), 200);
  const std::pair<std::string, int> kCases[] = {
      {"", 400},
      {good, 400},
      {"[]", 400},
      {R"({"nick":""})", 400},
      {good + R"(,"gem":"many"})", 400},
      {good + R"(,"mmr":99999999999})", 400},
      {good + R"(,"hero":5})", 400},
      {good + ",\"x\":" + std::string(50'000, '[') + "}", 400},
      {good + ",\"x\":\"" + std::string(players::kMaxRecordBytes, 'x') + "\"}", 413},
      {Record("Admin"), 400},
      {Record("Bob"), 409},
  };
  // The limit on size is passed because the filler alone is as long as the whole record may be.
  // The 50,000 open brackets are far smaller, and must be refused for their depth before a
  // recursive reader runs out of stack.
  for (const auto& [record, status] : kCases) EXPECT_EQ(Save(ann, record), status) << record.substr(0, 120);
  // In turn: a field without a value, an escape that is not hexadecimal, a null character, a byte
  // that is not UTF-8, and a form without the field.
  for (const char* form : {"data", "data=%zz", "data=%00", "data=%ff", "other=1"}) {
    EXPECT_EQ(Process({{1, {"user-save", form, ann.token, "", now}}})[0].response.status, 400) << form;
  }
  // Compares the exact text, so a refused save that changed even one field would show. The id is
  // added at the end by the server.
  EXPECT_EQ(Read(ann, "user-load")["user"].Write(), good + ",\"id\":\"" + ann.uid + "\"}");
}

TEST_P(ServiceTest, AWriteThatFailsIsUndoneAndFailsNoOther) {
  Player ann = Join("Ann", 1), bob = Join("Bob", 1);
  // Lets each board hold one score above 500. Ann's 600 takes the place and Bob's 700 then breaks
  // the index, so one job of the two handed over together fails inside the database. His earlier
  // stage 1 must remain.
  Database(database).Run("CREATE UNIQUE INDEX jam ON scores (board) WHERE score > 500");
  std::vector<Reply> replies = Process({JobOf(ann, "user-save", {{"data", Record("Ann", 600)}}),
                                        JobOf(bob, "user-save", {{"data", Record("Bob", 700)}})});
  EXPECT_EQ(replies[0].response.status, 200);
  EXPECT_EQ(replies[1].response.status, 503);
  EXPECT_EQ(Read(ann, "user-load")["user"]["stageHigh"], 600);
  EXPECT_EQ(Read(bob, "user-load")["user"]["stageHigh"], 1);
}

TEST_P(ServiceTest, NicknamesFollowTheRulesAndAreUnique) {
  Player ann = Join("Ann"), bob = SignIn("Bob");
  // Asking is also claiming: a nick that gets 200 here is held for that player before any record
  // is saved with it.
  auto claim = [&](const Player& player, const std::string& nick) {
    return Ask(player, "user-isNickOK", {{"newID", nick}}).status;
  };
  for (const char* nick : {"a", "abcdefghijklmno", "Admin", "운영자", "two words", "<b>x", "smile😀"}) {
    EXPECT_EQ(claim(bob, nick), 400) << nick;
  }
  EXPECT_EQ(claim(bob, ann.uid), 400);
  EXPECT_EQ(claim(bob, "Ann"), 409);
  EXPECT_EQ(claim(bob, "용사7ヵ々"), 200);
  EXPECT_EQ(claim(ann, "용사7ヵ々"), 409) << "claimed, though not saved yet";
  EXPECT_EQ(claim(ann, "Annabel"), 200);
  EXPECT_EQ(Save(ann, Record("Annabel")), 200);
  // Ann's saved record now says Annabel, which frees her old nick for others.
  EXPECT_EQ(claim(bob, "Ann"), 200);

  Player cat = Join("Ranger");
  // Other case, full-width letters and a letter from another alphabet all count as the same nick.
  // Both ways in are tried, since a game could save a record without asking first.
  for (const char* lookalike : {"ranger", "RANGER", "Ｒａｎｇｅｒ", "Rаnger"}) {
    EXPECT_EQ(claim(bob, lookalike), 409) << lookalike;
    EXPECT_EQ(Save(bob, Record(lookalike)), 409) << lookalike;
  }
  EXPECT_EQ(claim(cat, "RANGER"), 200) << "his own name in other letters";
  EXPECT_EQ(Save(cat, Record("RANGER")), 200);
  EXPECT_EQ(Operator({"get", "nicks/RANGER"}), Json(cat.uid).Write());
}

TEST_P(ServiceTest, NicknamesFromBeforeKeysWereKeptStayWithTheirPlayers) {
  const std::pair<std::string, std::string> kOldPlayers[] = {
      {"uid-a", "Ranger"}, {"uid-b", "ranger"}, {"uid-c", "ＧＭ"}};
  {
    // A store as it was before it kept the keys of nicknames.
    Database db(database);
    // The index goes first because SQLite refuses to drop a column that an index still uses.
    for (const char* table : {"players", "nick_claims"}) {
      db.Run(std::string("DROP INDEX ") + table + "_by_key");
      db.Run(std::string("ALTER TABLE ") + table + " DROP COLUMN nick_key");
    }
    for (const auto& [uid, nick] : kOldPlayers) {
      // The values are given by position, so this fits the table only once the key column is gone.
      // Two of the old players have nicks that differ only in case, which a claim would refuse
      // today.
      db.Run("INSERT INTO players VALUES (:uid, :nick, 0, :record)", {uid, nick, Record(nick)});
    }
    db.Run("INSERT INTO nick_claims VALUES ('uid-d', 'RANGER')");
  }
  Player newcomer = SignIn("newcomer");
  // The old nicks got their keys when the store was opened again, so a newcomer cannot take a
  // third spelling. The longer nick is free.
  EXPECT_EQ(Save(newcomer, Record("rAnGeR")), 409);
  EXPECT_EQ(Save(newcomer, Record("Ranger7")), 200);
  Database db(database);
  db.Transact([&] {
    for (const auto& [uid, nick] : kOldPlayers) {
      EXPECT_EQ(Json::Parse(players::Load(db, uid).value_or("null"))["nick"], nick) << uid;
      // Players from before must be able to go on saving the nicks they have, even where two of
      // them now clash. The fourth, uid-d, has no record yet, only a claim, and that must be
      // enough.
      EXPECT_NO_THROW(players::Save(db, uid, players::CheckedRecord(uid, Record(nick, 5)), now)) << uid;
    }
    EXPECT_NO_THROW(players::Save(db, "uid-d", players::CheckedRecord("uid-d", Record("RANGER")), now));
  });
  // Two players fit this key, and the one whose spelling matches exactly is the one found.
  EXPECT_EQ(Operator({"get", "nicks/ranger"}), "\"uid-b\"");
}

TEST_P(ServiceTest, RanksAndLeaderboardsFollowEverySaveAndBan) {
  Player ann = SignIn("Ann");
  EXPECT_TRUE(Get(ann, "ranks/" + ann.uid).IsNull());
  Save(ann, Record("Ann", 41, 90));
  EXPECT_EQ(Get(ann, "meta/meta")["leaderboard"].Write(), R"([{"r":0,"p":41,"n":"Ann","h":"7","m":""}])");

  Player bob = Join("Bob", 41, 120), cat = Join("Cat", 50, 100);
  // Saves the same score again after Bob has reached it. Ann must keep her earlier place, so the
  // order stays Cat with 50, Ann with 41, Bob with 41.
  Save(ann, Record("Ann", 41, 90));
  auto names = [&](const char* board) {
    std::string list;
    Json meta = Get(ann, "meta/meta");
    for (const Json& entry : meta[board].Items()) list += entry["n"].AsString();
    return list;
  };
  EXPECT_EQ(names("leaderboard"), "CatAnnBob");
  EXPECT_EQ(names("ranks_mmr"), "BobCatAnn");
  // Ranks count from 0, so 2 is the third place.
  EXPECT_EQ(Get(bob, "ranks/" + bob.uid), 2);
  EXPECT_EQ(Get(ann, "ranks_mmr/" + ann.uid), 2);

  Operator({"set", "black/" + cat.uid, R"("Cheating")"});
  EXPECT_EQ(Get(cat, "black/" + cat.uid), "Cheating");
  // A banned player may still save, but that must not put him back on the board. Once the ban is
  // lifted he returns with his 50, and the "black" he sent himself has not stayed in his record.
  Save(cat, R"({"nick":"Cat","stageHigh":50,"black":"Cheating"})");
  EXPECT_EQ(names("leaderboard"), "AnnBob");
  EXPECT_EQ(Get(ann, "ranks/" + ann.uid), 0);
  Operator({"remove", "black/" + cat.uid});
  EXPECT_EQ(names("leaderboard"), "CatAnnBob");
  EXPECT_TRUE(Read(cat, "user-load")["user"]["black"].IsNull());
}

TEST_P(ServiceTest, BelowTheListedPlacesEqualScoresShareARank) {
  Database db(database);
  db.Transact([&] {
    // 120 players share the score 9 and ten have 8, each set a millisecond after the one before,
    // which orders the equal ones.
    for (int i = 0; i < 130; ++i) ladder::SetScore(db, ladder::kStage, std::to_string(i), i < 120 ? 9 : 8, now + i);
  });
  // The first hundred places are told apart by time, so player 99 has rank 99. Below them equal
  // scores share one rank: 100 and 119 both get 100. Player 129 has 120 better scores above him
  // and gets 120.
  for (auto [uid, rank] : {std::pair{"0", 0}, {"99", 99}, {"100", 100}, {"119", 100}, {"129", 120}}) {
    EXPECT_EQ(ladder::Rank(db, ladder::kStage, uid), rank) << uid;
  }
}

TEST_P(ServiceTest, AMatchIsANearRivalOrElseASparringHero) {
  Player ann = Join("Ann");
  auto match = [&](int mmr) { return Read(ann, "user-findMatch", {{"mmr", std::to_string(mmr)}}); };
  // Ann is alone in the store, so both heroes are made up, with a strength that follows the rating
  // asked for.
  Json weak = match(100), strong = match(400);
  EXPECT_EQ(weak["nick"], "Sparring Hero");
  EXPECT_NEAR(strong["mmr"].AsInt(), 400, 2);
  EXPECT_GT(strong["hero"]["stat_soul"]["atk"].AsInt(), 10 * weak["hero"]["stat_soul"]["atk"].AsInt());
  // The ends of the integer range would overflow in careless arithmetic. The ids must stay in
  // range even for these.
  for (int mmr : {INT32_MIN, INT32_MAX}) {
    Json hero = match(mmr)["hero"];
    EXPECT_LT(hero["equip_now"].Items()[0].AsInt(), 3);
    for (const Json& spirit : hero["spirits"].Items()) EXPECT_LT(spirit["id"].AsInt(), 3);
  }
  // Only Ann is listed, so a made-up hero leaves no trace on the board.
  EXPECT_EQ(Get(ann, "meta/meta")["ranks_mmr"].Size(), 1u);

  Join("Far", 0, 900);
  Player near = SignIn("Near");
  // The nick here is the player's own uid. The rival sent to Ann must contain neither that nor the
  // device, so the nick cannot be passed on as it is.
  Save(near, Record(near.uid, 0, 95));
  // Asked repeatedly, so that a choice which varied from one request to the next would show.
  for (int i = 0; i < 10; ++i) {
    Json rival = match(100);
    EXPECT_EQ(rival["mmr"], 95);
    EXPECT_EQ(rival["hero"]["equip_now"].Items()[3], 7);
    EXPECT_THAT(rival.Write(), Not(testing::AnyOf(HasSubstr(near.uid), HasSubstr("my-phone"))));
  }
  EXPECT_EQ(match(800)["nick"], "Far");
}

TEST_P(ServiceTest, AReferralPaysByMailOnce) {
  Player ann = Join("Ann", 19), bob = Join("Bob");
  auto refer = [&](const char* nick) {
    return Ask(ann, "user-fillRecommender", {{"recommender", nick}, {"user", "Ann"}}).status;
  };
  // Stage 19 is one too low, and 20 in the next save is just enough. The later refusals come in
  // the order unknown nick, own nick, then a referral already made.
  EXPECT_EQ(refer("Bob"), 403);
  Save(ann, Record("Ann", 20));
  EXPECT_EQ(refer("Nobody"), 404);
  EXPECT_EQ(refer("Ann"), 400);
  EXPECT_EQ(refer("Bob"), 200);
  EXPECT_EQ(refer("Bob"), 409);

  // The refused second referral must not have sent another mail. The reward goes to Bob, who was
  // named, and once he has removed it nothing is left under his path.
  Json mails = Get(bob, "mails/" + bob.uid);
  ASSERT_EQ(mails.Size(), 1u);
  EXPECT_EQ(mails.Members()[0].second.Write(), R"({"r":"gem","n":300,"t":"Reward"})");
  EXPECT_TRUE(Ask(bob, "db-remove", {{"path", "mails/" + bob.uid + "/" + mails.Members()[0].first}}).ok());
  EXPECT_TRUE(Get(bob, "mails/" + bob.uid).IsNull());
}

TEST_P(ServiceTest, APlayerReachesOnlyWhatIsHis) {
  Player ann = Join("Ann"), bob = Join("Bob");
  auto status = [&](const char* name, const std::string& path) {
    return Ask(ann, name, {{"path", path}, {"value", Record("Ann")}}).status;
  };
  for (std::string root : {"mails", "mutes", "black", "ranks", "ranks_mmr", "users", "backups", "config", "log"}) {
    for (const char* name : {"db-get", "db-set", "db-push", "db-remove"}) {
      // The last path is Ann's own uid with a letter added, which a mere comparison of prefixes
      // would let through.
      for (std::string path : {root, root + "/" + bob.uid, root + "/" + ann.uid + "x"}) {
        EXPECT_EQ(status(name, path), 403) << name << " " << path;
      }
    }
    // On her own path Ann may set only her record and remove only her mail; nothing there can be
    // pushed to. Ranks, mutes and bans stay out of her hands even where they concern her.
    EXPECT_EQ(status("db-set", root + "/" + ann.uid), root == "users" ? 200 : 403) << root;
    EXPECT_EQ(status("db-remove", root + "/" + ann.uid), root == "mails" ? 200 : 403) << root;
    EXPECT_EQ(status("db-push", root + "/" + ann.uid), 403) << root;
  }
  EXPECT_EQ(status("db-remove", "chat/global"), 403);
  EXPECT_EQ(status("db-push", "push"), 403);
  EXPECT_EQ(status("db-get", "mails//"), 400);
  std::string watches = R"([{"id":1,"path":"users/)" + bob.uid + R"("},{"id":2,"path":"log","limit":5}])";
  // Refused watches do not fail the whole request. Each gets an error under its own id, and no
  // value may slip out beside it.
  EXPECT_THAT(*Process({JobOf(ann, "listen", {{"watches", watches}})})[0].events,
              testing::AllOf(HasSubstr(R"("id":1,"error")"), HasSubstr(R"("id":2,"error")"), Not(HasSubstr("value"))));
}

TEST_P(ServiceTest, NoTextTheServerTakesHoldsAControlCharacter) {
  Player ann = Join("Player1");
  Join("Admin7");
  // These are JSON escapes, so the text that arrives is harmless to look at and the control
  // character appears only after parsing. The check has to be made on the parsed text. The last
  // two lie above ASCII.
  for (std::string control : {"\\u0000", "\\u0007", "\\n", "\\u001f", "\\u007f", "\\u0085", "\\u009f"}) {
    // With a line break in it, this nick would show as two lines, the second seeming to come from
    // Admin7.
    std::string line = R"({"n":"Player1)" + control + R"(  Admin7","m":"hi"})";
    EXPECT_EQ(Say(ann, line), 400) << line;
    EXPECT_EQ(Say(ann, R"({"n":"Player1","m":"hi)" + control + R"(there"})"), 400) << control;
    EXPECT_EQ(Save(ann, R"({"nick":"Player1","device":"phone)" + control + R"("})"), 400) << control;
    // Here the character sits in the key of a nested object, so checking the values alone would
    // miss it.
    EXPECT_EQ(Save(ann, R"({"nick":"Player1","rcd_int":{"a)" + control + R"(":1}})"), 400) << control;
  }
  // In a form the character comes percent-encoded: %C2%85 is U+0085 in UTF-8. The last case has it
  // in the name of the field.
  for (const char* form : {"newID=Ann%00x", "newID=Ann%0Ax", "newID=Ann%7F", "newID=Ann%C2%85", "newID%01=Ann"}) {
    EXPECT_EQ(Process({{++ticket, {"user-isNickOK", form, ann.token, "", now}}})[0].response.status, 400) << form;
  }
  EXPECT_EQ(Say(ann, Line("Player1", "안녕 & «hello» ✓")), 200);
  // One line in the chat means that the refused ones left nothing behind.
  EXPECT_EQ(Json::Parse(Operator({"get", "chat/global"})).Size(), 1u);
  EXPECT_EQ(Json::Parse(Operator({"get", "users/" + ann.uid}))["device"], "my-phone");
}

TEST_P(ServiceTest, AChatLineIsCheckedForSenderLengthMuteAndRate) {
  Player ann = Join("Ann");
  Join("Bob");
  const std::pair<std::string, int> kCases[] = {
      {Line("Admin", "hi"), 403},  {Line("Bob", "hi"), 403},
      {Line("", "hi"), 403},       {R"({"n":"Ann","m":"hi","t":"shout"})", 403},
      {Line("Ann", "  "), 400},    {Line("Ann", std::string(121, 'x')), 400},
      {Line("Ann", "a</b>"), 400}, {R"({"n":"Ann","m":"hi","h":"../x"})", 400},
      {"not json", 400},           {Line("Ann", " " + std::string(120, 'x') + " "), 200},
  };
  // 121 characters are too many, yet 122 pass when the first and the last are spaces: the length
  // is taken after trimming. The stored line is the trimmed one.
  for (const auto& [line, status] : kCases) EXPECT_EQ(Say(ann, line), status) << line;
  EXPECT_EQ(Json::Parse(Operator({"get", "chat/global"})).Members().at(0).second.Write(),
            Line("Ann", std::string(120, 'x')));

  // The operator may give the end of a mute as a number or as a quoted string. After each round
  // `now` stands exactly at that end, and the lines below are accepted, so a mute no longer holds
  // at its last millisecond.
  for (std::string quote : {"", "\""}) {
    Operator({"set", "mutes/" + ann.uid, quote + std::to_string(now + 60'000) + quote});
    EXPECT_EQ(Say(ann, Line("Ann", "hi")), 403);
    now += 60'000;
  }
  // As fast as the game itself allows: four lines at once, every eight seconds.
  for (int i = 0; i < 20; ++i, now += i % 4 ? 0 : 8000) EXPECT_EQ(Say(ann, Line("Ann", "hi")), 200);
  // Time stands still here, so these use up whatever allowance is left. Their own results are not
  // checked, as some may already be refused; the one after them must be.
  for (int i = 0; i < 6; ++i) Say(ann, Line("Ann", "hi"));
  EXPECT_EQ(Say(ann, Line("Ann", "hi")), 429);
}

TEST_P(ServiceTest, FeedsAndReportsStayWithinTheirBounds) {
  Database db(database);
  db.Transact([&] {
    // The last argument keeps only the newest three of the twelve. Keys are padded to twelve
    // digits, so that sorting them as text puts 9 before 10.
    for (int i = 1; i <= 12; ++i) nodes::Append(db, "chat/global", i, 3);
  });
  EXPECT_EQ(nodes::Get(db, "chat/global").Write(), R"({"000000000010":10,"000000000011":11,"000000000012":12})");

  Player ann = Join("Ann");
  EXPECT_TRUE(Ask(ann, "etc-log", {{"key", std::string(50'000, 'x')}}).ok());
  // The report of 50,000 characters is accepted but cut down before it is stored.
  EXPECT_LT(Operator({"get", "log"}).size(), 1500u);
  Ask(ann, "user-counter");
  Ask(ann, "user-counter");
  // The same player has asked twice and counts once.
  EXPECT_EQ(Operator({"get", "counters/players"}), "1");
}

TEST_P(ServiceTest, OpeningAStreamCostsLittleHoweverManyWatchesItHolds) {
  Player ann = Join("Ann");
  Database db(database);
  db.Transact([&] {
    for (int i = 0; i < 300; ++i) nodes::Append(db, "chat/global", Json::Parse(Line("Ann", std::string(120, 'x'))));
  });
  auto open = [&](const std::string& watch) {
    Json watches = Json::Array();
    // Sixteen watches on the same path in one request, as only a sum over all of them shows
    // whether the bounds hold for the stream and not for each watch.
    for (int id = 1; id <= 16; ++id) {
      watches.Push(Json::Parse(watch)).Set("id", id);
    }
    return *Process({JobOf(ann, "listen", {{"watches", watches.Write()}})})[0].events;
  };
  auto count = [](const std::string& events, const std::string& part) {
    size_t found = 0;
    for (size_t at = 0; (at = events.find(part, at)) != std::string::npos; at += part.size()) ++found;
    return found;
  };
  // The first watch asks for more lines than may be sent; the second resumes from before the
  // oldest line, with all 300 still to come.
  for (const char* watch :
       {R"({"path":"chat/global","limit":200})", R"({"path":"chat/global","limit":1,"after":"0"})"}) {
    std::string events = open(watch);
    // Allows 100 bytes for each of the sixteen watches on top of the bound, for what surrounds the
    // values.
    EXPECT_LE(events.size(), Listeners::kMaxOpeningBytes + 16 * 100) << watch;
    EXPECT_EQ(count(events, "\"value\""), size_t{Listeners::kMaxOpeningChildren}) << watch;
    // The brace straight after the key picks out events that carry no value.
    EXPECT_EQ(count(events, "\"key\":\"000000000300\"}"), 16u) << "each learns where to resume";
    EXPECT_THAT(events, HasSubstr("\"key\":\"000000000300\",\"value\"")) << "the latest lines are those sent";
  }

  std::string big = Record("Ann");
  // Goes in just after the opening brace, so the record stays valid JSON. A single value cannot be
  // sent in part: two of these fit, and the other fourteen watches get an error, not a cut record.
  big.insert(1, "\"junk\":\"" + std::string(100'000, 'x') + "\",");
  EXPECT_EQ(Save(ann, big), 200);
  std::string events = open(R"({"path":"users/)" + ann.uid + R"("})");
  EXPECT_EQ(count(events, "\"value\""), 2u);
  EXPECT_EQ(count(events, "\"error\""), 14u);
}

TEST_P(ServiceTest, APlayerHoldsAFewStreamsAndOpeningMoreEndsHisOldest) {
  Player ann = Join("Ann"), bob = Join("Bob");
  std::string watches = R"([{"id":1,"path":"chat/global","limit":0}])";
  // The next job gets this ticket, so it is noted before the job is made. `first` below does the
  // same for Ann's oldest stream.
  Ticket bobs = ticket + 1;
  Process({JobOf(bob, "listen", {{"watches", watches}})});
  Ticket first = ticket + 1;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Process({JobOf(ann, "listen", {{"watches", watches}})})[0].events);
  std::vector<Reply> replies = Process({JobOf(ann, "listen", {{"watches", watches}})});
  // The fourth stream is opened and the first is ended by a second reply, addressed to the ticket
  // that had opened it.
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_TRUE(replies[0].events);
  EXPECT_EQ(replies[1].to, std::vector<Ticket>{first});
  EXPECT_EQ(replies[1].response.status, 409);

  replies = Process({JobOf(ann, "db-push", {{"path", "chat/global"}, {"value", Line("Ann", "hi")}})});
  ASSERT_EQ(replies.size(), 2u);
  // One reply goes to all streams that hear the line, those of both players. Ann's ended stream
  // must no longer be among them.
  EXPECT_THAT(replies[1].to, testing::UnorderedElementsAre(bobs, first + 1, first + 2, first + 3));

  // As many at once as a game opens when it starts, and then one a second.
  for (int i = 4; i < Listeners::kOpeningBurst; ++i) Process({JobOf(ann, "listen", {{"watches", watches}})});
  // Ann's four earlier streams count towards the burst, which is why the loop starts at 4. Bob has
  // an allowance of his own and is not held back by hers.
  EXPECT_EQ(Process({JobOf(ann, "listen", {{"watches", watches}})})[0].response.status, 429);
  EXPECT_TRUE(Process({JobOf(bob, "listen", {{"watches", watches}})})[0].events);
  now += Listeners::kOpeningInterval;
  EXPECT_TRUE(Process({JobOf(ann, "listen", {{"watches", watches}})})[0].events);
}

TEST_P(ServiceTest, AnOperatorReplacesShippedValuesAndHisMistakesChangeNothing) {
  Player ann = Join("Ann");
  Json config = Read({}, "config");
  EXPECT_EQ(config["min_ver"], "1.0");
  EXPECT_EQ(config["define"], "{}");
  EXPECT_EQ(Json::Parse(config["v1.0"].AsString())["artf"]["2"]["id"], 2);
  Operator({"config", "v1.0", R"({"race":{}})"});
  EXPECT_EQ(Read({}, "config")["v1.0"], R"({"race":{}})");
  // Removing the operator's value brings the former one back, which the comparison with `config`
  // at the end confirms.
  Operator({"remove", "config/v1.0"});

  Operator({"set", "mails/" + ann.uid, R"({"gift":{"r":"gem","n":5}})"});
  // Among these are a nick where a uid belongs, an object with one good key and one empty key, a
  // rank, which follows from scores, and a command without its path.
  const std::vector<std::string> kMistakes[] = {{"config", "min_ver", "soon"},
                                                {"config", "v1.0", "{"},
                                                {"push", "mails/Ann", "{}"},
                                                {"set", "chat/global/zzz", "{}"},
                                                {"set", "mails/" + ann.uid, R"({"a":{},"":{}})"},
                                                {"set", "ranks/" + ann.uid, "0"},
                                                {"get"}};
  for (const auto& words : kMistakes) EXPECT_ANY_THROW(Operator(words)) << words.back();
  EXPECT_EQ(Read({}, "config"), config);
  // The mistaken object for the same path had a valid first member, so this also shows that it was
  // not stored in part.
  EXPECT_EQ(Get(ann, "mails/" + ann.uid + "/gift")["n"], 5);
}

}  // namespace
}  // namespace server
