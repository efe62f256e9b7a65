/*
 * Builds the card that shows a stage's result and the prompt that asks for a rating, and, through
 * BuildStageWindows, the stage list as well. The card is made once among the windows. The prompt
 * is registered as a template instead, so its builder receives a bare node and sets up its own
 * canvas on the dialog layer. In both, buttons call straight into the panel component that holds
 * the widgets.
 */
#include "content/stages/stage_windows.h"

#include "content/kit/window.h"
#include "content/pieces.h"
#include "foundation/string_ex.h"
#include "meta/stages/result_panel.h"
#include "meta/stages/star_rating_panel.h"
#include "platform/resources.h"
#include "ui/widgets/item_slot.h"

using StringEx::L;

namespace {

/// The most that one stage pays: its own reward, gold, soul and gems.
constexpr int kResultSlots = 4;

void BuildRatingPrompt(Node& node) {
  const Ui root = Ui::OnCanvas(node, Layer::kDialogs);
  auto& panel = root.Add<StarRatingPanel>();
  // Closing the frame goes through the panel's ESC. The lambda may hold the panel by reference, as
  // both live under the same root.
  const Ui body = Framed(root, L("Rate the Game"), {620, 400}, [&panel] { panel.ESC(); }).body;
  body.Picture("narrator", "UI/narrator").At(10, 0, 116, 116);
  body.Label("question", L("rating_question")).At(144, 0, 426, 116).Left();

  const Ui stars = body.Panel("tr_stars", "UI/well").At(0, 122, 580, 100).Row(16);
  panel.tr_stars = stars;
  // Stars count from one, in their names and in the value passed to Starring, so the first is
  // btn_star1 and gives 1. The number is captured by value because the loop variable changes.
  for (int star = 1; star <= StarRatingPanel::kMostStars; ++star) {
    stars.Picture(Format("btn_star{0}", star), "UI/star").Size(76, 76).OnClick([&panel, star] {
      panel.Starring(star);
    });
  }
  body.TextButton("btn_summit", L("Rate"), ButtonStyle::Green)
      .Pin(Align::LowerCenter, {240, 62})
      .OnClick(panel, &StarRatingPanel::Summit);
}

}  // namespace

// Unlike the other windows it is made directly as a panel, without MakeWindow, so it brings its
// own close button and pop-in.
void BuildResultWindow(Ui windows) {
  // It comes after every stage, so it is a card in the sky that dims nothing; like any window, it opens on top.
  const Ui card = windows.Panel("ResultPanel", "UI/panel").At(316, 104, 672, 158).Blocking();
  PopsIn(card);
  auto& panel = card.Add<ResultPanel>();
  panel.txt_result = card.Label("txt_result", "", 34).At(24, 10, 228, 46).Left().OneLine().Tint(Theme::kGold);
  panel.txt_desc = card.Label("txt_desc", "", Theme::kSmallText).At(24, 56, 228, 56).Left().OneLine();
  // Leaves room for an opponent with the longest of names.
  panel.txt_desc->min_font_size = 11;
  panel.txt_autoHide =
      card.Label("txt_autoHide", "", Theme::kTinyText).At(24, 116, 228, 26).Left().OneLine().Tint(Theme::kMuted);
  // The offset pushes the button 10 px past the card's upper right corner.
  card.IconButton("btn_close", "UI/close", ButtonStyle::Red)
      .Pin(Align::UpperRight, {48, 48}, {10, 10})
      .OnClick(panel, &ResultPanel::Hide);

  panel.txt_reward =
      card.Label("txt_reward", L("Reward"), Theme::kSmallText).At(262, 6, 200, 24).Left().Tint(Theme::kMuted);
  const Ui rewards = card.Group("tr_reward").At(258, 30, 276, 66).Row(4, Align::MiddleLeft);
  panel.tr_reward = rewards;
  // Four slots of 66 and three gaps of 4 make 276, the exact width of the group; one more slot
  // would not fit.
  for (int i = 0; i < kResultSlots; ++i) MakeItemSlot(rewards, Format("slot{0}", i), 66);

  // The row below the rewards is tight: the ticket ends at 334, retry runs from 340 to 496 and
  // next from 502 to 658, on a card 672 wide.
  const auto offer = [&](const char* name, const char* caption, ButtonStyle style, float x) {
    const Ui button = card.TextButton(name, L(caption), style).At(x, 100, 156, 46);
    button["Text"].Get<Text>().SetFontSize(Theme::kSmallText);
    return button;
  };
  panel.btn_retry = offer("btn_retry", "Retry", ButtonStyle::Blue, 340).OnClick(panel, &ResultPanel::Btn_Retry);
  panel.btn_next = offer("btn_next", "Next Stage", ButtonStyle::Green, 502).OnClick(panel, &ResultPanel::Btn_Next);
  // Stands just left of the retry button. The panel gets the whole well as go_ticket, so icon and
  // amount can be hidden together.
  const Ui ticket = card.Panel("go_ticket", "UI/well").At(258, 104, 76, 38);
  const Price price = MakePrice(ticket, "txt_ticket", "Icons/icon_ticket", 20);
  panel.go_ticket = ticket;
  panel.img_ticket = price.icon;
  panel.txt_ticket = price.amount;
  // Written once, when the card is built.
  panel.txt_ticket->SetText("1");
}

void RegisterStageTemplates() {
  // Both paths lead to the same builder, so a request for either gives the same prompt.
  // Registration has to come before the first request.
  Resources::RegisterTemplate(StarRatingPanel::kTemplate, BuildRatingPrompt);
  Resources::RegisterTemplate("PrefabLibrary/UI/Popup_StarRating", BuildRatingPrompt);
}

void BuildStageWindows(Ui windows) {
  BuildStageList(windows);
  BuildResultWindow(windows);
}
