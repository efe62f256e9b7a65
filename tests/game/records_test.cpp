/*
 * Checks the record, buffs and tables as plain data, without launching the game. Records go
 * through text and back, formulas are sampled around the levels where they change, and table
 * parsing is checked for order and for error messages that lead to the bad value.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/string_ex.h"
#include "game/records/user_data.h"
#include "game/tables/def.h"
#include "game/tables/meta_data.h"
#include "platform/random.h"

namespace {

TEST(UserData, ANewRecordIsSavedWithItsDefaults) {
  const Json saved = Json::Parse(UserData().ToSavedText());
  const Json expected = Json::Parse(R"({"nick":null,"gem":700,"gold":100,"rbox":12,"ticket":5,"mmr":100,"lv_soul":1,
      "rank":-1,"soul":{"n":10,"u":1,"_":1},"dt_ads":"0001-01-01T00:00:00","dq":{},"stageCur":[],"Progress":0})");
  // The expected side goes first and lists only some members; what else the record holds is not
  // reported as a difference.
  EXPECT_EQ(StringEx::CompareObjects(expected, saved), "");
  EXPECT_EQ(StringEx::CompareObjects(Json::Parse(R"({"god":null,"artifact":null})"), saved["hero"]), "");
}

TEST(UserData, ComesBackAsItWasSaved) {
  const std::string text = R"({"nick":"용사","lastLogin":1814436000000,"gachaRate":1.1,"rcd_int":{"z":1,"a":2},
      "dts_iap":{"vip":"9999-12-30T23:59:59.9999999"},"pass":{"lv_soul":{"f":1,"p":0,"a":true}},
      "hero":{"god":{"id":3,"r":59.9},"spellBoons":[{"t":1,"k":"Ice","r":60}],
              "thrownBoons":[{"type":6,"reward":null,"key":2,"r":120}]}})";
  // A round trip through the record's own types: a member that reading or writing drops would show
  // up as missing.
  const Json saved = Json::Parse(UserData::FromSavedText(text).ToSavedText());
  EXPECT_EQ(StringEx::CompareObjects(Json::Parse(text), saved), "");
}

TEST(UserData, NullsKeepTheDefaults) {
  const UserData read = UserData::FromSavedText(R"({"hero":null,"soul":null,"gem":null,"dq":null,"Progress":9})");
  // The stored Progress of 9 is not taken over either: the result equals a new record, whose
  // Progress is 0.
  EXPECT_EQ(read.ToSavedText(), UserData().ToSavedText());
}

TEST(BuffData, SumsAndListsAllButAttackSpeed) {
  const BuffData buff{.aspd = 0.5f, .soul = 0.125f};
  // Soul adds up to 0.125 + 0.125 = 0.25, while the attack speed of 0.5 leaves no mark on the
  // comparison.
  EXPECT_EQ(buff + buff, BuffData{.soul = 0.25f});
  EXPECT_EQ(std::nullopt + std::optional(buff), buff);
  EXPECT_EQ((buff * 2).ToStringInfo(), StringEx::L("sac") + " <color=lime>25%</color>");
  // A buff with attack speed alone gives an empty text, whereas a buff without anything reads
  // None.
  EXPECT_EQ(BuffData{.aspd = 1}.ToStringInfo(), "");
  EXPECT_EQ(BuffData().ToStringInfo(), StringEx::L("None"));
  EXPECT_EQ(BuffData::GetOwnBasicStat(14, 3).ToStringInfo(), StringEx::L("atk") + " <color=lime>+3</color>");
  // An index below the range yields a buff without levels instead of failing.
  EXPECT_EQ(BuffData::GetOwnBasicStat(-1, 3).TotalLevel(), 0);
}

TEST(Levels, CostsAndChancesChangeAtTheirThresholds) {
  const struct {
    int (*formula)(int);
    // Maps a level to the expected result. The owned-effect duration grows by 30 a level from 330
    // at level 1, giving 1170 at 29, but stays at 1200 at 31, where the same step would give 1230.
    // The spirit cost falls from 700,000 at level 9 to 500,000 at 10.
    OrderedMap<int, int> by_level;
  } cases[] = {{BuffData::ReqShardToUp, {{37, 195}, {39, 200}}},
               {BuffData::DurationForOwnedEffect, {{0, 60}, {1, 330}, {29, 1170}, {31, 1200}}},
               {SpiritData::ExpToUpgrade, {{0, 10'000}, {2, 60'000}, {3, 100'000}, {9, 700'000}, {10, 500'000}}},
               {Def::GetChanceToEnhance, {{-1, 10}, {0, 90}, {14, 20}, {15, 10}}}};
  for (const auto& [formula, by_level] : cases) {
    for (const auto& [level, value] : by_level) EXPECT_EQ(formula(level), value) << level;
  }
}

TEST(SpellBoonData, NeverDrawsWhatASpellAlreadyHas) {
  Random::Seed(1);
  // The set drops repeats and sorts the names, so the list below must be alphabetical. It fails on
  // an unexpected name as well as on one that 500 draws did not bring.
  std::set<std::string> drawn;
  for (int i = 0; i < 500; ++i) drawn.insert(SpellBoonData::New()->k);
  EXPECT_THAT(drawn,
              testing::ElementsAre("Cool", "Count", "Dark", "Elec", "Fall", "Fire", "Flat", "Ice", "Poison", "Power"));
}

TEST(Def, TakesOnlyTheRemoteConstants) {
  Def::ReadRemote(Json::Parse(R"({"AutoSaveCycle":5,"NewbieProgress":1})"));
  // The exchange reads the remote value and puts 10 back, because the constant is static and
  // shared with later tests.
  EXPECT_EQ(std::exchange(Def::AutoSaveCycle, 10), 5);
  EXPECT_EQ(Def::EnergyCool, 600);
}

TEST(MetaData, KeepsDocumentOrderAndNamesABadRow) {
  MetaData meta = MetaData::Parse(R"({"race":{"2":{"id":2,"unlock":5},"0":{"id":0,"unlock":5},"1":{"id":1}}})");
  // The arrays are built from the parsed maps, so this has to follow Parse.
  meta.BuildArrays();
  const auto id = [](int value) { return testing::Field(&Race::id, value); };
  EXPECT_THAT(meta.raceArr, testing::ElementsAre(id(2), id(0), id(1)));
  // Race 1 has no unlock value and sorts first; races 2 and 0 tie at 5 and keep their document
  // order.
  EXPECT_THAT(meta.raceSortedByUnlock, testing::ElementsAre(id(1), id(2), id(0)));
  EXPECT_THAT([] { MetaData::Parse(R"({"god":{"4":{"e":{"hp":"x"}}}})"); },
              testing::ThrowsMessage<JsonError>(testing::HasSubstr("god: 4: e: hp")));
}

}  // namespace
