/*
 * Builds the title screen, the terms dialog, the failure dialog and the ad card, each under the
 * root node it is given. Each builder makes a canvas, adds the controlling component, then lays
 * out widgets, stores in the component those it needs to reach, and binds buttons to its methods.
 * The component has to come before the widgets, since the assignments and click handlers refer to
 * it. Labels whose text depends on run-time state are created empty.
 */
#include "battle/effects/idle_motion.h"
#include "content/kit/window.h"
#include "content/startup/startup.h"
#include "foundation/string_ex.h"
#include "game/services/ad_card.h"
#include "game/startup/startup_failure.h"
#include "game/startup/term_panel.h"
#include "game/startup/title_scene.h"
#include "meta/ranks/rank_item.h"
#include "platform/config.h"

using StringEx::L;

namespace {

constexpr int kRankRows = 5;

// Fills one `RankItem` with its widgets. The columns are fixed: the rank ends at 60, the icon
// spans 62 to 104, and name and points share the space from 110 to 268 of the 276 wide row.
void MakeRankRow(Ui board, int index) {
  const Ui row = board.Panel(Format("rank{0}", index), "UI/row").Size(276, 52);
  auto& item = row.Add<RankItem>();
  item.txt_rank = row.Label("txt_rank", "", Theme::kSmallText).At(6, 0, 54, 52).OneLine().Tint(Theme::kGold);
  item.img_icon = row.Picture("img_icon").At(62, 5, 42, 42);
  item.txt_name = row.Label("txt_name", "", Theme::kSmallText).At(110, 3, 158, 25).Left().Clipped();
  item.txt_point =
      row.Label("txt_point", "", Theme::kTinyText).At(110, 26, 158, 22).Left().OneLine().Tint(Theme::kMuted);
  // Kept hidden but still assigned, so that the item's field refers to a real label.
  item.txt_msg = row.Label("txt_msg").Hidden();
}

}  // namespace

void BuildTitle(Node& root) {
  const Ui screen = Ui::OnCanvas(root, Layer::kTitle);
  auto& title = screen.Add<TitleScene>();
  screen.Picture("art", "Title/art").Blocking();
  const Ui heading = screen.Group("go_title").Pin(Align::UpperCenter, {704, 260}, {0, 26});
  // The centred pivot makes the logo scale evenly about its middle instead of drifting from a
  // corner.
  auto& breathing = heading.Picture("logo", "Title/logo").At(0, 0, 704, 208).Pivot({0.5f, 0.5f}).Add<IdleScaler>();
  breathing.range = 0.015f;
  breathing.period = 0.6f;
  title.txt_prolog = heading.Label("txt_prolog", L("title_tagline"), Theme::kLargeText).At(0, 208, 704, 40).OneLine();
  title.go_title = heading;

  // Starts with no height and takes it from its contents: 26 of padding, a 32 high heading, five
  // rows of 52 and five gaps of 4 make 338. The pivot at the top edge makes it grow downwards. Its
  // width of 304 less 14 on both sides leaves the 276 of a row, so change these together.
  const Ui board = screen.Panel("tr_rankers", "UI/panel").Pin(Align::UpperRight, {304, 0}, {16, 290}).Pivot({0.5f, 1});
  board.Column(4, Align::UpperCenter, {14, 10, 14, 16}).FitHeight();
  board.Label("txt_ranking", L("Ranking")).Size(276, 32).OneLine().Tint(Theme::kGold);
  for (int i = 0; i < kRankRows; ++i) MakeRankRow(board, i);
  title.tr_rankers = board;

  title.btn_start = screen.TextButton("btn_start", L("title_start"), ButtonStyle::Gold)
                        .Pin(Align::LowerCenter, {300, 76}, {0, 50})
                        .OnClick(title, &TitleScene::Btn_Start);
  // The caption is a text component below the button's own node, hence the search among the
  // children.
  title.btn_start->node()->GetInChildren<Text>()->SetFontSize(34);
  // Lies over the same bottom-centre area as the start button. Both are stored in the component as
  // separate fields, so each can be shown without the other.
  const Ui loading = screen.Group("go_loading").Pin(Align::LowerCenter, {320, 56}, {0, 56}).Row(12);
  loading.Picture("spinner", "UI/spinner").Size(44, 44).Add<SimpleRotate>()._rotate = 15;
  loading.Label("txt_loading", L("title_loading"), Theme::kLargeText).OneLine();
  title.go_loading = loading;

  title.txt_message =
      screen.Label("txt_message", "", Theme::kSmallText).Pin(Align::LowerCenter, {1020, 32}, {0, 10}).Clipped();
  const Ui corner = screen.Group("btn_wakereporter").Pin(Align::LowerLeft, {110, 52});
  // No transition, so the corner gives no visible response when pressed.
  corner.Clickable(Selectable::Transition::None).OnClick(title, &TitleScene::WakeReporter);
  title.txt_version = corner.Label("txt_version", "", Theme::kSmallText).Fill({16, 0, 0, 0}).Left();
}

void BuildTerms(Node& root) {
  const Frame frame = Framed(Ui::OnCanvas(root, Layer::kDialogs), L("terms_title"), {640, 420}, {});
  auto& terms = root.Add<TermPanel>();
  const Ui well = frame.body.Panel("well", "UI/well").At(0, 0, 600, 168);
  // Without an address the plain text fills the whole well and no button is made. With one, the
  // text ends at 94 and the button takes 100 to 154 of the well's 168.
  if (Config::Get("url_terms").empty()) {
    well.Label("txt_terms", L("terms_plain"), Theme::kSmallText).Fill({20, 10, 20, 10});
  } else {
    well.Label("txt_terms", L("terms_text")).At(20, 10, 560, 84);
    well.TextButton("btn_showterm", L("terms_read"), ButtonStyle::Blue)
        .At(170, 100, 260, 54)
        .OnClick(terms, &TermPanel::ShowTerm);
  }

  const Ui consent = frame.body.Group("consent").At(0, 182, 600, 52).Row(12);
  terms.toggle = consent.CheckBox("toggle").Size(48, 48);
  // `OnToggle` takes no argument, so the new value is dropped. The handler holds `terms` by
  // reference, which works because the component sits on the root that also carries the toggle.
  terms.toggle->on_value_changed.Add([&terms](bool) { terms.OnToggle(); });
  consent.Label("txt_consent", L("terms_agree")).OneLine();
  terms.btn_ok = frame.body.TextButton("btn_ok", L("OK"), ButtonStyle::Green)
                     .Pin(Align::LowerCenter, {240, 64})
                     .OnClick(terms, &TermPanel::Btn_Ok);
}

void BuildStartupFailure(Node& root) {
  const Frame frame = Framed(Ui::OnCanvas(root, Layer::kDialogs), L("failed_title"), {700, 380}, {});
  auto& failure = root.Add<StartupFailure>();
  failure.txt_what = frame.body.Label("txt_what", "", Theme::kLargeText).At(0, 0, 660, 60);
  const Ui well = frame.body.Panel("well", "UI/well").At(0, 68, 660, 128);
  failure.txt_detail = well.Label("txt_detail", "", Theme::kSmallText).Fill(14).Tint(Theme::kMuted);
  // The detail can be longer than the well, so it is cut off with an ellipsis.
  failure.txt_detail->overflow = Text::Overflow::Ellipsis;
  const Ui buttons = frame.body.Group("buttons").Pin(Align::LowerCenter, {660, 64}).Row(16);
  buttons.TextButton("btn_quit", L("failed_quit")).Size(220, 64).OnClick(failure, &StartupFailure::Btn_Quit);
  buttons.TextButton("btn_retry", L("failed_retry"), ButtonStyle::Green)
      .Size(220, 64)
      .OnClick(failure, &StartupFailure::Btn_Retry);
}

void BuildAdCard(Node& root) {
  const Ui screen = Ui::OnCanvas(root, Layer::kAd);
  auto& card = screen.Add<AdCard>();
  screen.Solid("backdrop", Theme::kWell).Blocking();
  screen.Picture("rays", "UI/rays").Size(1500, 1500).Tint(Theme::kRow);
  screen.Panel("mark", "UI/pill")
      .Pin(Align::UpperLeft, {110, 40}, {24, 28})
      .Label("txt_mark", L("ad_mark"), Theme::kSmallText);
  screen.IconButton("btn_close", "UI/close", ButtonStyle::Red)
      .Pin(Align::UpperRight, {56, 56}, {24, 20})
      .OnClick(card, &AdCard::Btn_Close);

  // The inset of 12 leaves 720 by 405 for the picture, a ratio of 16:9. Resize the panel with that
  // in mind.
  screen.Panel("frame", "UI/panel")
      .Pin(Align::UpperCenter, {744, 429}, {0, 112})
      .Picture("picture", "Title/ad")
      .Fill(12);
  screen.Picture("logo", "Title/logo").Pin(Align::UpperCenter, {474, 140}, {0, 22});
  screen.Label("txt_slogan", L("ad_slogan"), Theme::kTitleText).Pin(Align::LowerCenter, {1100, 48}, {0, 116}).OneLine();
  const Ui bar = screen.Group("progress").Pin(Align::LowerCenter, {520, 40}, {0, 56});
  // The bar and the remaining-time label share one group, with the label added after the bar.
  card.fill_progress = bar.BarFill("fill_progress", Theme::kGreen);
  card.txt_remain = bar.Label("txt_remain", "", Theme::kSmallText).OneLine();
}
