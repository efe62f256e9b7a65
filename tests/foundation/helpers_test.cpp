/*
 * Checks the small helpers for texts, records and collections, mostly by calling one and comparing
 * its exact result. Text tables, the problem list and the toast hook are shared by the whole
 * program, so a test that counts problems clears the list first, and one that replaces the hook
 * puts the old one back.
 */
#include <gmock/gmock.h>

#include "foundation/big_number.h"
#include "foundation/collection_ex.h"
#include "foundation/data_ex.h"
#include "foundation/hooks.h"
#include "foundation/string_ex.h"
#include "platform/localization.h"
#include "platform/math.h"
#include "platform/problems.h"
#include "platform/utf8.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using namespace StringEx;

TEST(StringEx, ShowsTheKeyOfAMissingText) {
  // A row holds the key and then one text for each of three languages. In the text, <br> becomes a
  // line break and {0} the first argument.
  Localization::AddTable("two_lines\ta<br>{0}\ta<br>{0}\ta<br>{0}");
  Problems::Clear();
  EXPECT_EQ(LF("two_lines", 3), "a\n3");
  EXPECT_EQ(L("") + TryL("unknown"), "unknown");
  EXPECT_THAT(Problems::All(), SizeIs(0));
  EXPECT_EQ(LF("unknown {0}", 3), "unknown 3");
  EXPECT_THAT(Problems::All(), SizeIs(1));
}

TEST(StringEx, ChecksChatLinesByCharacters) {
  std::vector<std::string> toasts;
  // The replacement writes to a local vector, so the old hook has to return before the test ends.
  const auto before = std::exchange(Hooks::show_toast, [&](const std::string& text) { toasts.push_back(text); });
  // Spaces at the ends do not count, which leaves five characters, although they take 15 bytes in
  // UTF-8.
  EXPECT_TRUE(IsStringAvailable("  안녕하세요 ", 5));
  EXPECT_FALSE(IsStringAvailable("   ", 5));
  EXPECT_THAT(toasts, SizeIs(0));
  EXPECT_FALSE(IsStringAvailable("안녕하세요!", 5));
  // Its words are no text of the tables, and stay as they are whatever a table says.
  Localization::AddTable("It Contains Impossible Characters\tNo\tNo\tNo");
  EXPECT_FALSE(IsStringAvailable("</b>", 5));
  ASSERT_THAT(toasts, SizeIs(2));
  EXPECT_EQ(toasts[1], "It Contains Impossible Characters");
  Hooks::show_toast = before;
}

TEST(StringEx, TagsBreaksAndCompares) {
  // Parts are clamped to 0 to 1 and alpha is left out: 0.5 becomes 80 in hex and 7 becomes FF.
  EXPECT_EQ(TagColor("x", Color{1, 0.5f, 7, 0}), "<color=#FF80FF>x</color>");
  EXPECT_EQ(MarkColor(1234) + MarkColor(0) + MarkColor(-5), "<color=lime>+1,234</color>0<color=orange>-5</color>");
  EXPECT_EQ(ToTitleCase("iCE bolt"), "Ice Bolt");
  EXPECT_THAT(Utf8::Split(BreakLine(std::string(80, 'x'), 40), '\n'), ElementsAre(SizeIs(40), SizeIs(39), SizeIs(1)));
  EXPECT_THAT(SplitByLength("가나다", 2), ElementsAre("가나", "다"));
  EXPECT_EQ(CompareObjects(Json::Parse(R"({"a":1,"b":{"c":[1,2]},"d":0})"), Json::Parse(R"({"a":2,"b":{"c":[1]}})")),
            "a: 1->2\nKey c[1]: 2 != \nd not found\n");
}

TEST(StringEx, EnciphersWithStandardAes) {
  // The pinned text catches a change that a round trip would miss, when both directions change
  // together.
  EXPECT_EQ(Encrypt("용사 ゆうしゃ", "0123456789abcdef and more"), "NPJwf6L1H64Fl5ZNZQlSu8VcjYU+vc1y2lclUOK+M/k=");
  EXPECT_EQ(Decrypt(Encrypt("용사", ""), ""), "용사");
  EXPECT_THROW(Decrypt(Encrypt("text", "right"), "wrong"), std::runtime_error);
  for (const char* damaged : {"", "not base64!", "AAAA"}) EXPECT_THROW(Decrypt(damaged, ""), std::runtime_error);
}

struct Purse {
  int gold = 250;
  BigNumber soul;
  RECORD_FIELDS(gold, soul)
};

TEST(DataEx, ReachesFieldsByExactNameAndType) {
  Purse purse;
  DataEx::IncrementField(purse, "gold", 50);
  DataEx::SetField<BigNumber>(purse, "soul", 2000);
  EXPECT_EQ(DataEx::GetField<int>(purse, "gold"), 300);
  EXPECT_EQ(purse.soul, 2000);
  EXPECT_THROW(DataEx::GetField<int>(purse, "Gold"), std::invalid_argument);
  // The 1 makes this a call for an int field, and soul is a BigNumber. Although an int converts to
  // one, the type has to match exactly.
  EXPECT_THROW(DataEx::SetField(purse, "soul", 1), std::invalid_argument);
  EXPECT_EQ((DataEx::Cast<Json, Purse>(Json::Object({{"gold", 5}})).gold), 5);
}

TEST(CollectionEx, RemovesWhileWalkingAndAddsOnlyWhatIsMissing) {
  std::vector<int> list = {1, 2, 3, 4};
  // The callback erases from the very list being walked. Going backwards, erasing 4 and then 2
  // shifts only items already visited, so none is skipped.
  CollectionEx::ForEachReversed(list, [&](int item) { std::erase(list, item % 2 == 0 ? item : 0); });
  EXPECT_FALSE(CollectionEx::AddIfNotExists(list, 3));
  EXPECT_THAT(list, ElementsAre(1, 3));

  OrderedMap<std::string, int> map = {{"a", 1}};
  EXPECT_EQ(CollectionEx::GetValueOrNew(map, "a", 5), 1);
  EXPECT_EQ(CollectionEx::GetValueOrNew(map, "b", 5), 5);
  CollectionEx::RemoveAll(map, [](int value) { return value == 1; });
  EXPECT_THAT(map, ElementsAre(testing::Pair("b", 5)));
}

}  // namespace
