/*
 * Builds the ranking window, and with BuildSocialWindows the chat window too. One helper makes
 * both boards, stage and duel, each with a scrolling list of 50 rows and a strip for the player's
 * own rank and score. It returns handles that are copied into the matching fields of the panel.
 * The boards share one area; the tabs switch between them and also tell the panel which was
 * tapped.
 */
#include "content/kit/window.h"
#include "content/pieces.h"
#include "content/social/chat_window.h"
#include "foundation/string_ex.h"
#include "meta/ranks/rank_item.h"
#include "meta/ranks/rank_panel.h"
#include "ui/widgets/ui_tabs.h"

namespace {

using StringEx::L;

constexpr int kRows = 50;

struct Medal {
  const char* sprite;
  Color color;
};
// Indexed by place from zero: crown, silver, bronze. The array's length decides how many rows get
// a medal.
constexpr Medal kMedals[] = {{"Icons/icon_crown", Theme::kGold},
                             {"Icons/icon_league_silver_0", Color::Hex(0xd5dcec)},
                             {"Icons/icon_league_bronze_0", Color::Hex(0xe39b5e)}};

void BuildRow(Ui row, size_t place) {
  auto& item = row.Size(806, 68).Add<RankItem>();
  // Guards both reads of kMedals below. Place 2 gets the bronze medal and colour; place 3 gets no
  // picture and a muted number.
  const bool has_medal = place < std::size(kMedals);
  if (has_medal) row.Picture("medal", kMedals[place].sprite).At(12, 11, 44, 44);
  item.txt_rank =
      row.Label("txt_rank").At(58, 4, 72, 58).OneLine().Tint(has_medal ? kMedals[place].color : Theme::kMuted);
  item.img_icon = row.Panel("portrait", "UI/well").At(134, 5, 58, 58).Picture("img_icon").Fill(5);
  item.txt_name = row.Label("txt_name").At(204, 4, 280, 58).Left().Clipped();
  item.txt_msg = row.Label("txt_msg", "", Theme::kTinyText).At(490, 4, 134, 58).Left().Clipped().Tint(Theme::kMuted);
  item.txt_point = row.Label("txt_point").At(624, 4, 164, 58).Right().OneLine().Tint(Theme::kGold);
}

// The handles that differ between the boards, returned together so that the caller can assign them
// to separate fields.
struct Board {
  Ui page, rows, own_rank, own_score;
};

Board MakeBoard(Ui body, const std::string& name, std::string_view score_key) {
  const Ui page = body.Group("page").Fill({0, 64, 0, 0});
  // Leaves 70 px at the bottom: 60 for the player's own strip and 10 as a gap.
  const Ui view = page.Group("list").Fill({0, 0, 0, 70});
  const Ui rows = view.Scrolling("tr_" + name).Column(6);
  // The rows are made once, in order of place, since medal and colour are fixed by position and
  // not by the data shown.
  for (size_t place = 0; place < kRows; ++place) BuildRow(rows.Panel("rank", "UI/row"), place);
  MakeEmptyHint(view, rows, "Icons/icon_ranks", L("NoRanks"));

  const Ui own = page.Panel("own", "UI/well").Pin(Align::LowerLeft, {820, 60});
  // The stage board has plain names such as txt_myRank, and "pvp" gives txt_myRank_pvp.
  const std::string suffix = name == "stage" ? "" : "_" + name;
  own.Picture("icon", "Icons/icon_ranks").At(14, 10, 40, 40);
  own.Label("caption", L("MyRank"), 20).At(66, 4, 132, 52).Left().Tint(Theme::kMuted);
  own.Label("caption", L(score_key), 20).At(430, 4, 230, 52).Right().Tint(Theme::kMuted);
  return {page, rows, own.Label("txt_myRank" + suffix, "", Theme::kLargeText).At(204, 4, 200, 52).Left(),
          own.Label("txt_myScore" + suffix, "", Theme::kLargeText)
              .At(670, 4, 118, 52)
              .Right()
              .OneLine()
              .Tint(Theme::kGold)};
}

void BuildRanksWindow(Ui windows) {
  const auto window = MakeWindow<RankPanel>(windows, "RankPanel", L("Ranking"), {860, 650});
  RankPanel& panel = window.panel;
  panel.txt_title = window.title;
  panel.txt_remaining = window.bar.Label("txt_remaining", "", Theme::kSmallText).At(560, 4, 200, 54).Right();

  // The third argument is a text key, for the caption beside the player's own score.
  const Board stage = MakeBoard(window.body, "stage", "Stage"), duel = MakeBoard(window.body, "pvp", "MyRating");
  panel.tr_stage = stage.rows;
  panel.txt_myRank = stage.own_rank;
  panel.txt_myScore = stage.own_score;
  panel.tr_pvp = duel.rows;
  panel.txt_myRank_pvp = duel.own_rank;
  panel.txt_myScore_pvp = duel.own_score;

  const Ui strip = window.body.Group("tabs").At(0, 0, 820, 52);
  // Has to come before the two lookups below, which find the tabs by the names given here.
  MakeTabs(strip, {{"tab_stage", L("Stage"), {stage.page}}, {"tab_duel", L("stage_pvp"), {duel.page}}}, 190);
  // Tap counts from one: 1 is the stage board and 2 the duel board.
  strip["tab_stage"].OnClick([&panel] { panel.Tap(1); });
  strip["tab_duel"].OnClick([&panel] { panel.Tap(2); });
}

}  // namespace

void BuildSocialWindows(Ui windows) {
  BuildRanksWindow(windows);
  BuildChatWindow(windows);
}
