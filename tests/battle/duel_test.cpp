/*
 * Plays duels from the request for an opponent to the return to the normal stage. `Matchmaker`
 * stands in for the server and keeps the match request open, so a test chooses when and with what
 * it is answered, or lets the player leave first. The usual order is `Start`,
 * `TakeOverTheBackend`, `Challenge`, `Answer`, `SitThroughThePicks`, after which the fight is on.
 * The tests watch what a duel may change: boons, rating, charges, tickets and the saved record.
 */
#include "battle/weapons/spell_object.h"
#include "foundation/time_ex.h"
#include "meta/boons/choice_panel.h"
#include "meta/gods/goddess.h"
#include "meta/stages/result_panel.h"
#include "meta/stages/stages_panel.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/http/transport.h"
#include "platform/log.h"
#include "platform/online.h"
#include "platform/problems.h"
#include "tests/battle/battle_test.h"
#include "ui/windows/um.h"

namespace {

constexpr const char* kWithBoons = R"({"tut": -1, "hero": {
    "god": {"id": 0, "r": 500}, "artifact": {"id": 0, "r": 500}, "spirits": [{"id": 1, "r": 500}],
    "spellBoons": [{"t": 1, "k": "Ice", "r": 500}], "thrownBoons": [{"type": 6, "key": 3, "r": 500}]}})";

/// A backend that holds the request for a match until the test answers it.
class Matchmaker : public Transport {
 public:
  void Send(HttpRequest request, OnDone on_done) override {
    if (request.url.find("user-save") != std::string::npos) last_save = request.body;
    if (request.url.find("user-findMatch") != std::string::npos) {
      // There is room for one open request; a second would replace the first one's callback.
      waiting_ = std::move(on_done);
    } else {
      // Answered at the next `Poll` and not inside `Send`, so the caller has returned before its
      // callback runs.
      due_.push_back([on_done] { on_done({.status = 200, .body = "{}"}); });
    }
  }
  Id OpenStream(HttpRequest, OnData, OnDone) override { return 0; }
  void CloseStream(Id) override {}
  void Poll() override {
    // The list is emptied before the callbacks run, because one of them may send a new request and
    // so add to `due_` during the loop.
    for (const Action& answer : std::exchange(due_, {})) answer();
  }

  void Answer(std::string body, int status = 200) {
    // Moving the callback out lets each match request be answered once, so another `Challenge`
    // must come before the next `Answer`. The game sees the answer at the following `Poll`.
    due_.push_back([on_done = std::move(waiting_), body, status] { on_done({.status = status, .body = body}); });
  }

  /// An encoded form.
  std::string last_save;

 private:
  OnDone waiting_;
  std::vector<Action> due_;
};

}  // namespace

class DuelTest : public BattleTest {
 protected:
  void TakeOverTheBackend() {
    auto transport = std::make_unique<Matchmaker>();
    // `Online` takes over the transport, so this pointer is good only while it keeps it. Call this
    // after `Start`, since `game` is needed for the data directory.
    backend = transport.get();
    Online::Start({.data_dir = game->data_dir()}, std::move(transport));
  }

  void Challenge() {
    stage().Enter(StageMode::pvp, 0, [this] { ++refunds; });
    game->Wait(0.1);
  }

  /// Lets the window take a card five times.
  void SitThroughThePicks() {
    // A failed `ASSERT_` ends this helper alone; the calling test runs on. The hero stays at 0
    // until an opponent is there, so passing 1 shows that the duel is under way.
    ASSERT_TRUE(PlayUntil([] { return stage().oppo.has_value(); }, 2));
    ASSERT_TRUE(PlayUntil([] { return hero().position().x > 1; }, 200));
    ASSERT_FALSE(UM::Get<ChoicePanel>()->IsBusy());
  }

  void PayATicket() {
    UM::Get<ResultPanel>()->Show(StageMode::pvp, 0, false, 0, "");
    game->Tap("ResultPanel/btn_retry");
  }

  Matchmaker* backend = nullptr;
  int refunds = 0;
};

TEST_F(DuelTest, BoonsAreSetAsideAndComeBackAfterTheFight) {
  Start(kWithBoons);
  // A copy, taken while the boons still count, to compare with after the duel.
  const StatData blessed = hero().stat;
  stage().Enter(StageMode::pvp, 0);
  ASSERT_TRUE(PlayUntil([] { return stage().oppo.has_value(); }, 2));
  EXPECT_THAT(Driver::TextOf("txt_stage"), testing::StartsWith(stage().oppo->nick));
  EXPECT_EQ(Plain(hero().stat.hp), 3000);
  EXPECT_NEAR(Plain(hero().GetPower()), 400, 0.01f);
  EXPECT_TRUE(stage().spirits.empty());
  // The record gave the spell Ice, so None shows that the boon is set aside and not just hidden.
  EXPECT_EQ(hero().spell->el, SpellElement::None);

  SitThroughThePicks();
  float least_health = 1;
  for (int frame = 0; frame < 15 * 60 && !stage().isResulting; ++frame) {
    game->Step();
    // Checked in every frame, as the heroes could pass through each other and be back in order by
    // the end.
    ASSERT_LT(hero().position().x, stage().eHero->position().x);
    least_health = std::min(least_health, stage().progress);
  }
  // Together with the next check this shows that blows landed on both sides.
  EXPECT_LT(hero().hp_cur, hero().stat.hp);
  EXPECT_LT(least_health, 1);

  ASSERT_TRUE(PlayUntil([] { return stage().mode == StageMode::Normal; }, 60));
  EXPECT_EQ(hero().stat.hp, blessed.hp);
  EXPECT_EQ(hero().stat.of.atk, blessed.of.atk);
  EXPECT_EQ(hero().spell->el, SpellElement::Ice);
  ASSERT_EQ(stage().spirits.size(), 1u);
  // It started at 500, so the whole duel may use up less than 10 of it.
  EXPECT_GT(stage().spirits[0]->data->r, 490);
  EXPECT_FALSE(stage().eHero->IsActive());
  EXPECT_FALSE(user().hero.god_temp);
}

TEST_F(DuelTest, QuittingInTheMiddleKeepsTheBoons) {
  Start(kWithBoons);
  stage().Enter(StageMode::pvp, 0);
  SitThroughThePicks();
  // Read back by a new run begun in mid-duel: the boons have to be in the saved record even while
  // the fighting hero goes without them.
  const Json saved = Restart("start\nrecord").back()["record"]["hero"];
  EXPECT_GT(saved["god"]["r"].AsFloat(), 480);
  EXPECT_GT(saved["artifact"]["r"].AsFloat(), 480);
  for (const char* list : {"spirits", "spellBoons", "thrownBoons"}) {
    ASSERT_EQ(saved[list].Items().size(), 1u) << list;
    EXPECT_NEAR(saved[list].Items()[0]["r"].AsFloat(), 490, 10) << list;
  }
}

TEST_F(DuelTest, TheRatingMovesByWhoWasAhead) {
  Start(R"({"tut": -1})");
  TakeOverTheBackend();
  // From a rating of 100, beating a higher, equal or lower opponent gives 5, 2 or 1, and losing to
  // one costs 0, 1 or 2. So a win over 101 leads to 105 and a loss to 99 leads to 98.
  const struct {
    int opponent;
    bool is_win;
    int change;
  } cases[] = {{101, true, 5}, {100, true, 2}, {99, true, 1}, {101, false, 0}, {100, false, -1}, {99, false, -2}};
  for (const auto& c : cases) {
    // Set again for each case, because the one before has moved it.
    user().mmr = 100;
    Challenge();
    backend->Answer(R"({"nick": "Ann", "mmr": )" + std::to_string(c.opponent) + "}");
    SitThroughThePicks();
    c.is_win ? Kill(*stage().eHero) : Kill(hero());
    // No frame is played after the kill, so the rating has to change at the death itself and not
    // when the result is shown.
    EXPECT_EQ(user().mmr, 100 + c.change);
  }
  EXPECT_EQ(refunds, 0);
}

TEST_F(DuelTest, AFailedMatchCostsNothing) {
  Start(kWithBoons);
  TakeOverTheBackend();
  // In turn: an empty body, a null, a field of the wrong type, text cut short, an error status,
  // and a good answer that comes after the duel was already given up.
  const std::function<void()> failures[] = {
      [&] { backend->Answer(""); },
      [&] { backend->Answer("null"); },
      [&] { backend->Answer(R"({"hero": {"spirits": 7}})"); },
      [&] { backend->Answer(R"({"nick": "Cut o)"); },
      [&] { backend->Answer("Out of order.", 500); },
      [&] {
        // The duel ends as lost while the request is still open; the answer that follows must
        // neither start a fight nor refund a second time.
        stage().Result(false);
        backend->Answer(R"({"nick": "Too late"})");
      },
  };
  for (const auto& fail : failures) {
    refunds = 0;
    Challenge();
    game->Wait(3);
    // Three seconds without an answer, and the hero has not moved from the start.
    EXPECT_EQ(hero().position().x, 0);
    fail();
    game->Wait(0.3);
    EXPECT_EQ(refunds, 1);
    EXPECT_EQ(stage().mode, StageMode::Normal);
    EXPECT_FALSE(stage().oppo || stage().eHero->IsActive());
    EXPECT_EQ(user().mmr, 100);
    EXPECT_EQ(hero().spell->el, SpellElement::Ice);
    // He is walking again, so the normal stage is really running and not only set as the mode.
    EXPECT_GT(hero().position().x, 0);
  }
  Problems::Clear();
}

TEST_F(DuelTest, TheChargeOrTicketComesBackOnceAndOnlyFromADuelThatNeverBegan) {
  Start(R"({"tut": -1, "attCheck": true, "ticket": 1})");
  TakeOverTheBackend();
  const std::function<void()> entries[] = {
      [&] {
        for (const char* widget : {"btn_stages", "tab_pvp", "btn_pvp"}) game->Tap(widget);
      },
      [&] { PayATicket(); },
  };
  // Charges and tickets are added up, since one way in may be paid with either; the sum shows a
  // payment or refund whichever it was.
  const auto purse = [] {
    return TimeEx::GetChance(user().dt_energy, StagesPanel::COOL_PVP, StagesPanel::MAX_PVP) + user().ticket;
  };
  for (const auto& enter : entries) {
    const int before = purse();
    for (const bool enters_elsewhere : {false, true}) {
      enter();
      EXPECT_EQ(purse(), before - 1);
      // Leaves for another stage with the request still open. The late answer must not pull the
      // player out of it, and the payment has to come back all the same.
      if (enters_elsewhere) stage().Enter(StageMode::rune, 0);
      backend->Answer(enters_elsewhere ? R"({"nick": "Too late"})" : "");
      game->Wait(1);
      EXPECT_EQ(stage().mode, enters_elsewhere ? StageMode::rune : StageMode::Normal);
      EXPECT_FALSE(stage().oppo);
      EnterEmpty();
      // Looked at after one more change of stage, which would give a second refund if the first
      // had not used it up.
      EXPECT_EQ(purse(), before);
    }
    enter();
    backend->Answer(R"({"nick": "Ann"})");
    SitThroughThePicks();
    EnterEmpty();
    // This duel did begin, so leaving it halfway returns nothing.
    EXPECT_EQ(purse(), before - 1);
  }
}

TEST_F(DuelTest, QuittingBeforeTheOpponentComesSavesTheRefund) {
  Start(R"({"tut": -1, "attCheck": true, "ticket": 7})");
  TakeOverTheBackend();
  PayATicket();
  game->Wait(1);
  ASSERT_EQ(user().ticket, 6);
  // The request is still open here, so the ticket has to be back before the last save is written.
  Application::Quit();
  game->Step();
  // The body is form-encoded, so the expected text is encoded in the same way. The comma keeps 7
  // from matching the start of a longer number.
  EXPECT_THAT(backend->last_save, testing::HasSubstr(EscapeFormValue(R"("ticket":7,)")));
}

TEST_F(DuelTest, TheOpponentsSpiritsDoNotFollowIntoTheNextStage) {
  Start(R"({"tut": -1})");
  TakeOverTheBackend();
  Challenge();
  backend->Answer(R"({"hero": {"spirits": [{"id": 0}, {"id": 0}]}})");
  SitThroughThePicks();
  ASSERT_EQ(stage().eSpirits.size(), 2u);
  for (Spirit* spirit : stage().eSpirits) spirit->node()->SetPosition({2, 0});
  // One spirit is dead and one alive at the moment of leaving, so both kinds have to be cleared
  // away.
  Kill(*stage().eSpirits[0]);
  EnterEmpty();
  // Nothing appears by itself in this stage, so any health lost within the three seconds would be
  // the work of a spirit left over.
  EXPECT_FALSE(PlayUntil([] { return hero().hp_cur < hero().stat.hp; }, 3));
}

TEST_F(DuelTest, AHostileRecordIsMadeFitToFight) {
  Start(R"({"tut": -1})");
  TakeOverTheBackend();
  Json record =
      Json::Parse(R"({"nick": "<b>Eve</b> and a name that goes on and on and on", "mmr": -2147483648, "hero": {
      "stat_soul": {"hp": -5000, "atk": 2147483647}, "stat_rune": {"atk": 2147483647},
      "equip_now": [77777, -1], "equip_lvs": [2147483647], "god_lvs": [-9], "spr_lvs": [0, 0, 0, 2147483647],
      "god": {"id": 999, "r": 9}, "artifact": {"id": -3, "r": 9}}})");
  Json progress = record["hero"], spirits = Json::Array(), spells = Json::Array(), throws = Json::Array();
  // Far more entries than a hero can hold, with unknown kinds among them: every other spirit is
  // 9999, and the keys run from -1 to 5. A null closes each list.
  for (int i = 0; i < 500; ++i) {
    spirits.Push(Json::Object({{"id", i % 2 ? 0 : 9999}}));
    spells.Push(Json::Object({{"t", i % 4}, {"k", "Count"}}));
    throws.Push(Json::Object({{"key", i % 7 - 1}}));
  }
  for (Json* list : {&spirits, &spells, &throws}) list->Push(Json());
  progress.Set("spirits", spirits);
  progress.Set("spellBoons", spells);
  progress.Set("thrownBoons", throws);
  record.Set("hero", progress);

  Challenge();
  backend->Answer(record.Write());
  SitThroughThePicks();
  // The tags must show as plain text. Only the start is compared, which leaves room for the long
  // name to be shortened.
  EXPECT_THAT(stage().GetStageName(), testing::StartsWith(RichText::Escape("<b>Eve</b>")));
  EXPECT_GT(stage().eHero->stat.hp, 0);
  // The largest integers were put into attack, where an overflow would turn the sum negative.
  EXPECT_GT(stage().eHero->stat.of.atk, 0);
  EXPECT_LE(stage().eSpirits.size(), 4u);
  EXPECT_LE(stage().eHero->spell->GetCount(), 21);
  EXPECT_FALSE(stage().eGod->node()->active());
  // The fight must also come to an end, which too much health or a broken number could prevent.
  EXPECT_TRUE(PlayUntil([] { return stage().mode == StageMode::Normal; }, 60));
}

TEST_F(DuelTest, AnOpponentLosesBoonsByAllThatHeHoldsBeforeHisWeaponsAreBounded) {
  Start(R"({"tut": -1})");
  TakeOverTheBackend();
  const auto boons = [](int count, const char* boon) {
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + boon;
    return "[" + list + "]";
  };
  const struct {
    int spells, throws;
  } cases[] = {{4, 3}, {40, 40}};
  for (const auto& c : cases) {
    Challenge();
    // Doubled braces come out of `Format` as single ones, and only {0} and {1} are filled in.
    backend->Answer(Format(R"({{"hero": {{"spellBoons": {0}, "thrownBoons": {1}}}}})",
                           boons(c.spells, R"({"t": 2, "k": "Count", "r": 60})"),
                           boons(c.throws, R"({"type": 6, "key": 1, "r": 60})")));
    SitThroughThePicks();
    const auto& lines = Debug::RecentLines();
    const bool counted = std::ranges::any_of(lines, [&](const Debug::Line& line) {
      // The logged number is the full count, 7 and then 80, although each list is cut to 20 at
      // most.
      return line.text.find(Format("enemy's boons cnt {0}", c.spells + c.throws)) != std::string::npos;
    });
    EXPECT_TRUE(counted) << c.spells;
    const HeroData& opponent = stage().oppo->hero;
    const size_t kept = opponent.spellBoons.size() + opponent.thrownBoons.size();
    // Each draw takes one at most.
    EXPECT_GE(kept, 5u) << c.spells;
    EXPECT_LT(kept, c.spells + c.throws) << c.spells;
    EXPECT_LE(opponent.spellBoons.size(), 20u);
    EXPECT_LE(opponent.thrownBoons.size(), 20u);
    Kill(*stage().eHero);
    // The next case may challenge only after the stage is back to normal.
    ASSERT_TRUE(PlayUntil([] { return stage().mode == StageMode::Normal; }, 10));
  }
}

TEST_F(DuelTest, NobodyGetsPastTheOtherHeroWithSpiritsOnBothSides) {
  Start(R"({"tut": -1, "stageHigh": 260, "hero": {"stat_soul": {"hp": 9000}}})");
  TakeOverTheBackend();
  // Each round moves on by eight species: the opponent brings `first` and the one after it, and
  // the player's side goes on from there. The same number also sets `tuf`, from 0 to 56.
  for (int first = 0; first < 64; first += 8) {
    Challenge();
    backend->Answer(
        Format(R"({{"hero": {{"stat_soul": {{"hp": 9000, "tuf": {0}}}, "spirits": [{{"id": {0}}}, {{"id": {1}}}]}}}})",
               first, first + 1));
    SitThroughThePicks();
    while (stage().spirits.size() < SpiritData::MaxCount) {
      // With `first` at 8 and no spirits yet this gives 10, then 11, and so on. The picks may
      // already have brought some spirits, so the loop only fills up what is missing.
      const int species = first + 2 + static_cast<int>(stage().spirits.size());
      stage().SpawnSpirit(user().hero.spirits.emplace_back(std::make_shared<SpiritData>(SpiritData{species, 60})),
                          false);
    }
    for (int frame = 0; frame < 20 * 60; ++frame) {
      game->Step();
      // A spirit pushes back nothing that it meets, so the spirits of the two sides may pass each other; a hero does.
      const float own_hero = hero().position().x, other_hero = stage().eHero->position().x;
      // The player's side comes from the left, so its front is the largest x, and the opponent's
      // front is the smallest. Starting from the hero gives a side without spirits a front too.
      float own_front = own_hero, other_front = other_hero;
      for (const Spirit* spirit : stage().spirits) own_front = std::max(own_front, spirit->position().x);
      for (const Spirit* spirit : stage().eSpirits) other_front = std::min(other_front, spirit->position().x);
      // Each front is held against the other hero and not against the other front.
      ASSERT_LT(own_front, other_hero) << "species " << first << ", frame " << frame;
      ASSERT_LT(own_hero, other_front) << "species " << first << ", frame " << frame;
    }
  }
}
