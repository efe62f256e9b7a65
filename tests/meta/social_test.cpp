/*
 * Plays the leaderboard and the chat as a player called Ann and checks what reaches the screen,
 * the toasts and the record. Both fixture aliases stand for SocialTest, whose StartAsAnn must run
 * first because it starts the game and holds the fight. The tests then tap through the windows or
 * write straight into the tables and rows behind them, and read the outcome back through Driver or
 * the widgets. Names and messages with tags in them must come out as plain text.
 */
#include "tests/meta/social_test.h"

#include "battle/camera/camera_work.h"
#include "foundation/color_ex.h"
#include "game/tables/game_data.h"
#include "meta/ranks/rank_item.h"
#include "meta/ranks/rank_panel.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/resources.h"

namespace {

using Chat = SocialTest;
using Ranks = SocialTest;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Places count from zero, so 21 is shown as 22nd. The fields h and m keep their defaults unless a
// test sets them.
RankData Entry(int rank, std::string nick, int points = 0) { return {.r = rank, .p = points, .n = std::move(nick)}; }

TEST_F(Ranks, TheWindowAndTheTitleAgreeOnTheStageAndATabCountsForTheQuest) {
  StartAsAnn(41);
  game->Tap("btn_ranks");
  EXPECT_EQ(Driver::TextOf("tr_stage/txt_rank"), "King");
  EXPECT_EQ(Driver::TextOf("tr_stage/txt_point"), "42 Stage");
  EXPECT_EQ(Driver::TextOf("txt_myRank"), "1st");
  EXPECT_EQ(Driver::TextOf("txt_myScore"), "42");
  // Taken with the window already open on its first tab, so the difference checked below comes
  // from switching to the duel tab.
  const std::string unvisited = Driver::Record()["dq"]["leader"].Write();
  game->Tap("tab_duel");
  EXPECT_EQ(Driver::TextOf("tr_pvp/txt_point"), Format("{0} pt", User::data()->mmr));
  EXPECT_NE(Driver::Record()["dq"]["leader"].Write(), unvisited);

  EXPECT_EQ(Restart("wait 6\ntext tr_rankers/txt_point").back()["text"].AsString(), "42 Stage");
}

// GetRanker picks the board with the larger place number: Bo holds 3 and 8 and gets 8, Cy holds 9
// and 8 and gets 9. Place 0 is a real place, while a nick on neither board gives -1 and an empty
// board name.
TEST_F(Ranks, StrangersShowLiterallyAndStandOnTheWorseOfTheirBoards) {
  StartAsAnn();
  GameData& boards = *GameData::inst();
  boards.rankers_stage = {Entry(3, "Bo"), Entry(9, "Cy"), Entry(21, "<b>Di</b>")};
  // This icon name would lead to another folder if it were joined to a path, so the row has to
  // fall back to the h0 sprite.
  boards.rankers_stage[2].h = "0/../../UI/close";
  boards.rankers_stage[2].m = "<size=99>";
  boards.rankers_pvp = {Entry(8, "Bo"), Entry(8, "Cy"), Entry(0, "Ed")};
  for (const auto& [nick, board, rank] : {std::tuple{"Bo", "stage_pvp", 8},
                                          {"Cy", "Stage", 9},
                                          {"<b>Di</b>", "Stage", 21},
                                          {"Ed", "stage_pvp", 0},
                                          {"Flo", "", -1}}) {
    EXPECT_THAT(RankData::GetRanker(nick), testing::Pair(board, rank)) << nick;
  }

  RankPanel& panel = *UM::Get<RankPanel>();
  panel.Refresh();
  const RankItem& row = *panel.items_stage[2];
  EXPECT_EQ(row.txt_rank->text(), "22nd");
  EXPECT_EQ(row.txt_name->text(), RichText::Escape("<b>Di</b>"));
  EXPECT_EQ(row.txt_msg->text(), RichText::Escape("<size=99>"));
  EXPECT_EQ(row.img_icon->sprite(), Resources::LoadSprite("Hero-assets/h0"));

  boards.rankers_stage.clear();
  panel.Refresh();
  game->Tap("btn_ranks");
  EXPECT_FALSE(Driver::Find("tr_stage/rank"));
  EXPECT_TRUE(Driver::Find("RankPanel/empty"));
  EXPECT_EQ(Driver::TextOf("txt_myScore"), "42");
}

// Ann starts one stage short of the required 8. The faults in the text are still reported first,
// so the text is checked before the stage, and a blank line is dropped without a toast.
TEST_F(Chat, ALineMustPassTheTextTheStageAndTheFloodRule) {
  StartAsAnn(7);
  game->Tap("btn_chat");
  const std::string longest(120, 'w');
  EXPECT_EQ(Say("   "), "");
  EXPECT_THAT(Say(longest + "w"), HasSubstr("121 / 120"));
  EXPECT_EQ(Say("a</b>"), "It Contains Impossible Characters");
  EXPECT_THAT(Say("early"), HasSubstr("stage 8"));

  User::data()->stageHigh = 8;
  game->Wait(4);
  // The 124 typed characters pass a limit of 120 because the outer spaces are trimmed before
  // counting.
  EXPECT_EQ(Say("  " + longest + "  "), "Sent.");
  EXPECT_EQ(chat().global->input->text(), "");
  for (const char* quick : {"1", "2", "3"}) EXPECT_EQ(Say(quick), "Sent.");
  // Four lines have gone out by now, the long one and three digits, so the fifth has to wait.
  EXPECT_THAT(Say("4"), HasSubstr("in 8s"));
  game->Wait(8);
  EXPECT_EQ(Say("5"), "Sent.");

  game->Tap("btn_roomlanguage");
  EXPECT_EQ(Say("local"), "Sent.");
  EXPECT_THAT(Driver::TextOf("language/txt_msg"), HasSubstr("local"));
  // Lines reads the world room alone: the refused 4 never arrived, and "local" went to the
  // language room.
  EXPECT_THAT(Lines(), ElementsAre(longest, "1", "2", "3", "5"));
}

TEST_F(Chat, ARowLooksAsItsLineDemandsWhateverItShowedBefore) {
  StartAsAnn();
  game->Tap("btn_chat");
  struct Case {
    ChatLineData line;
    std::string name, message;
    bool can_translate;
  };
  // One row takes all the cases in turn, so a colour, alignment or button left over from the case
  // before would show up.
  UIChatItem& row = *chat().global->items.front();
  for (const Case& c : std::vector<Case>{
           {{"Admin", "shout", "a"}, " Admin", "<color=orange>a</color>", true},
           {{"Ann", "", "b"}, "Duel King Ann", "<color=lime>b</color>", false},
           {{"", "", "c"}, "", "<color=white>c</color>", false},
           {{"Bo", "shout", "d"}, " Bo", "<color=yellow>d</color>", true},
           {{"<i>", "", "<b>"},
            " " + RichText::Escape("<i>"),
            "<color=white>" + RichText::Escape("<b>") + "</color>",
            true},
       }) {
    SCOPED_TRACE(c.message);
    row.Init(c.line);
    EXPECT_EQ(row.txt_name->text(), c.name);
    EXPECT_EQ(row.txt_msg->text(), c.message);
    EXPECT_EQ(row.btn_translate->node()->active(), c.can_translate);
    EXPECT_EQ(row.txt_msg->alignment() == Align::UpperRight, c.line.n == "Ann");
    EXPECT_EQ(row.img_frame->color() == ColorEx::dark, c.line.n.empty());
  }
}

TEST_F(Chat, ATranslationLandsLiterallyAndOnlyOnItsOwnLine) {
  StartAsAnn();
  game->Tap("btn_chat");
  chat().global->AddMessage({"Bo", "", "hola"});
  game->Tap("btn_translate");
  EXPECT_EQ(LastToast(), "The translation failed.");
  Problems::Clear();

  Localization::TranslationCallback answer;
  // Keeps the callback instead of answering, which lets the test choose when the translation
  // arrives.
  Localization::SetMachineTranslator([&](const auto&, const auto&, auto done) { answer = done; });
  UIChatItem& row = *Rows().front();
  game->Tap("btn_translate");
  answer("<b>hello", "");
  EXPECT_THAT(row.txt_msg->text(), EndsWith("\n<color=cyan>" + RichText::Escape("<b>hello") + "</color>"));

  // The row is given another line while its request is still open. The late answer belongs to the
  // old line and must not be added to the new one.
  row.Btn_Translate();
  row.Init({"Cy", "", "next"});
  answer("late", "");
  EXPECT_EQ(row.txt_msg->text(), "<color=white>next</color>");
}

TEST_F(Chat, TheRingHoldsTheLatestLinesAndOpensAtItsEnd) {
  StartAsAnn();
  ChatRoom& room = *chat().global;
  const size_t ring = room.items.size();
  // Sends two lines more than there are rows. With 10 rows the lines run from 0 to 11, the two
  // oldest drop out and 2 is on top.
  for (size_t i = 0; i < ring + 2; ++i) room.AddMessage({"Bo", "", std::to_string(i)});
  EXPECT_EQ(Lines().front(), "2");
  EXPECT_EQ(Driver::TextOf("txt_lastMsg"), Format("<color=white>Bo : </color><color=white>{0}</color>", ring + 1));
  game->Tap("btn_chat");
  game->Wait(0.3);
  EXPECT_NEAR(room.sr->vertical_position(), 0, 0.001f);

  // Closing the window in the middle of a drag must give the camera back.
  Input::Feed::PointerDown({640, 300});
  game->Step();
  Input::Feed::PointerMove({640, 400});
  game->Step();
  EXPECT_EQ(CameraWork::inst()->obstructors.size(), 3);
  // The window closes before the finger lifts, so closing must itself remove the three obstructors
  // that the drag has added.
  game->Back();
  Input::Feed::PointerUp({640, 400});
  game->Step();
  EXPECT_TRUE(CameraWork::inst()->obstructors.empty());
}

}  // namespace
