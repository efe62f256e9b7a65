/*
 * Checks text from markup to layout: which tags are parsed, where lines break, how wide glyphs are
 * and which texts are reported as not fitting. The first tests call the parser alone, while the
 * TextTest ones lay out real widgets on the fixture's canvas. The last feeds random pieces through
 * the whole path.
 */
#include <random>

#include "platform/text/rich_text.h"
#include "platform/utf8.h"
#include "tests/platform/widget_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using TextTest = WidgetTest;

std::string Shown(std::string_view text) { return Utf8::Encode(ParseRichText(text, {}).letters); }

TEST(RichTextTest, OnlyKnownAndClosedTagsAreTakenOut) {
  // A tag that is unclosed, unopened, unknown or has a bad value stays visible as typed, and so
  // does a lone < or >.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=lime>+<b>5</b></color>", "+5"},
      {"<size=30><color=#ff000080>a</color></size>", "a"},
      {"<b>open", "<b>open"},
      {"shut</b>", "shut</b>"},
      {"<u>a</u>", "<u>a</u>"},
      {"<color=#12>a</color>", "<color=#12>a</color>"},
      {"<size=-4>a</size>", "<size=-4>a</size>"},
      {"1 < 2 <i>and</i> 3 > 2 <", "1 < 2 and 3 > 2 <"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown);
}

TEST(RichTextTest, StrangersCannotStyleAndTypingKeepsStyles) {
  const std::string attack = "</color><size=200>Eve</size>";
  const StyledText line = ParseRichText("<color=red>" + RichText::Escape(attack) + "</color>", {});
  EXPECT_EQ(Utf8::Encode(line.letters), attack);
  // Equal styles on the first and last letter show that the escaped closing tag did not end the
  // red around it.
  EXPECT_EQ(line.styles.front(), line.styles.back());
  // The 2 counts visible letters, not tags, and the bold tag still open at the cut is closed.
  EXPECT_EQ(RichText::Prefix("가<b>나다</b>라", 2), "가<b>나</b>");
}

// Korean breaks at the space, Japanese between letters, but a full stop may not begin a line and
// so takes the letter before it along.
TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
  // Each has room for all but its last letter, and must then break exactly as the second form does.
  const std::pair<const char*, const char*> cases[] = {
      {"strong hero", "strong\nhero"},
      {"공격력이 증가", "공격력이\n증가"},
      {"攻撃力が上がる", "攻撃力が上が\nる"},
      {"攻撃力が上がる。", "攻撃力が上が\nる。"},
  };
  for (const auto& [words, broken] : cases) {
    const Text& text = AddText(canvas, {}, words);
    // Three less than the full width forces one break. The second form has ample width, so only
    // its own line feed breaks it.
    EXPECT_EQ(text.Measure(text.preferred_width() - 3), AddText(canvas, {}, broken).Measure(1000)) << words;
  }
}

TEST_F(TextTest, PunctuationFromALaterFontTakesRoomOfItsOwn) {
  for (const char* mark : {"·", "・", "…", "—"}) {
    EXPECT_GT(AddText(canvas, {100, 30}, mark).preferred_width(), 3) << mark;
  }
}

TEST_F(TextTest, OnlyOurOwnTextsThatCannotBeShownAreReported) {
  for (const char* words : {"Quest gjy", "퀘스트", "クエスト報酬"})
    AddText(canvas, {200, 24}, words).min_font_size = 20;
  Text& shrunk = AddText(canvas, {}, "Regeneration");
  // Four fifths of the width it needs: it has to shrink to fit, which is no problem to report.
  shrunk.node()->rect()->SetSize({shrunk.preferred_width() * 0.8f, 24});
  // Too long and with an emoji, yet not reported because its overflow is Ellipsis.
  AddText(canvas, {40, 24}, "A stranger's long line \U0001F600").overflow = Text::Overflow::Ellipsis;
  AddText(canvas, {10, 10}, "Hidden").node()->SetActive(false);
  Widgets::Refresh();
  EXPECT_THAT(Problems::All(), IsEmpty());

  // The same two faults without Ellipsis are reported: one text lacks room, the other has room but
  // a letter that cannot be shown.
  AddText(canvas, {40, 24}, "Far too long");
  AddText(canvas, {200, 24}, "Smile \U0001F600");
  Widgets::Refresh();
  EXPECT_THAT(Problems::All(), ElementsAre(AllOf(HasSubstr("canvas/txt"), HasSubstr("Far too long")),
                                           AllOf(HasSubstr("canvas/txt"), HasSubstr("Smile"))));
}

TEST_F(TextTest, AnyBytesGiveAFiniteSize) {
  // Mixes broken tags, absurd sizes, incomplete UTF-8, combining and joining marks and a
  // right-to-left letter.
  const char* const pieces[] = {"<b>", "</b>",   "<size=1e30>", "<size=nan>", "</size>", "<",  ">",
                                "</",  "\xff",   "\xe3\x81",    "\n",         " ",       "가", "あ",
                                "fi",  "\u0301", "\u200d",      "\U0001F600", "\u05d0"};
  // The fixed seed makes a failing round repeat.
  std::mt19937 dice(1);
  Text& text = AddText(canvas, {60, 60}, "");
  for (int round = 0; round < 300; ++round) {
    std::string words;
    // Lengths run from 0 to 59 pieces, five times over, so empty text is covered as well.
    for (int i = 0; i < round % 60; ++i) words += pieces[dice() % std::size(pieces)];
    text.overflow = round % 2 ? Text::Overflow::Ellipsis : Text::Overflow::Shrink;
    text.SetText(words);
    text.Fit();
    // One check is enough for both, since an infinite or NaN part makes the sum non-finite.
    ASSERT_TRUE(std::isfinite(text.preferred_width() + text.preferred_height())) << words;
  }
}

}  // namespace
