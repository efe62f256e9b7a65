/*
 * Builds the dialogs that ask the player something, and the plain menu, scroll and input
 * templates. The message box and the number prompt have components that receive the widgets and
 * the clicks. The other templates carry no such component and attach no handlers, so their node
 * names are what their users rely on. GrowingPanel and MakeAnswers give the first three prompts
 * the same frame and the same pair of buttons.
 */
#include "content/dialogs/dialogs.h"
#include "content/kit/window.h"
#include "foundation/string_ex.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/pop_number_input.h"

namespace {

using StringEx::L;

constexpr Vec2 kButton{170, 60};

/// A dimmed screen with a panel that grows to hold a column.
Ui GrowingPanel(Ui root, float width) {
  // The backdrop blocks presses but has no click of its own, so pressing beside the panel does not
  // close the prompt.
  root.Add<Image>().SetColor(Theme::kBackdrop);
  const Ui frame = root.Blocking().Panel("frame", "UI/panel").Size(width, 100);
  PopsIn(frame);
  // The width stays as given, while the height of 100 is only a start that gives way to the height
  // of the column.
  return frame.Column(20, Align::UpperCenter, {36, 40, 36, 28}).FitHeight();
}

struct Answers {
  Ui cancel, ok;
};

// The buttons come back without handlers. A caller attaches its own, or leaves them to be found by
// name as BuildTextPrompt does.
Answers MakeAnswers(Ui parent) {
  const Ui row = parent.Group("buttons").Row(20);
  return {row.TextButton("btn_cancel", L("Cancel"), ButtonStyle::Light).Size(kButton.x, kButton.y),
          row.TextButton("btn_ok", L("OK"), ButtonStyle::Green).Size(kButton.x, kButton.y)};
}

void BuildMessageBox(Ui root) {
  auto& box = root.Add<MessageBox>();
  const Ui frame = GrowingPanel(root, 680);
  box.frame = frame;
  // The picture and text have a column of their own inside the frame's column, so they can be
  // handled together through tr_contents, apart from the price and the buttons.
  const Ui contents = frame.Group("tr_contents").Column(16);
  box.tr_contents = contents;
  box.img = contents.Picture("img").Size(112, 112);
  box.txt = contents.Label("txt", "", Theme::kLargeText);

  const Ui amount = frame.Panel("go_require", "UI/well").Size(240, 56);
  // No picture is named here; the icon is kept in img_require so that one can be set for the price
  // in question.
  const Price price = MakePrice(amount, "txt_require", {}, Theme::kLargeText);
  box.go_require = amount;
  box.img_require = price.icon;
  box.txt_require = price.amount;

  const Answers answers = MakeAnswers(frame);
  box.btn_cancel = answers.cancel.OnClick(box, &MessageBox::Btn_Cancel);
  // Unlike the cancel button, this one is not stored in the box, so the box cannot reach it
  // through a field.
  answers.ok.OnClick(box, &MessageBox::Btn_Ok);
}

void BuildTextPrompt(Ui root) {
  const Ui frame = GrowingPanel(root, 640);
  frame.Label("txt_msg", "", Theme::kLargeText);
  // Aligned to the right, so that the limit stands under the right end of the input field.
  const Ui entry = frame.Group("entry").Column(6, Align::UpperRight);
  entry.Entry("InputField").Size(540, 60);
  entry.Label("txt_limit", "", Theme::kSmallText).Tint(Theme::kMuted).OneLine();
  MakeAnswers(frame);
}

void BuildNumberPrompt(Ui root) {
  auto& prompt = root.Add<PopNumberInput>();
  const Ui frame = GrowingPanel(root, 520);
  prompt.txt_message = frame.Label("txt_message", "", Theme::kLargeText);
  const Ui row = frame.Group("number").Row(12);
  row.IconButton("btn_down", "UI/minus", ButtonStyle::Light).Size(60, 60).OnClick(prompt, &PopNumberInput::Btn_Down);
  prompt.input = row.Entry("input").Size(160, 60);
  // Nine digits reach 999999999 at most, which fits a 32-bit int; ten digits might not.
  prompt.input->character_limit = 9;
  prompt.input->label->SetFontSize(Theme::kLargeText);
  // Submitting the field does the same as the OK button. Ending the edit in any way calls Verify,
  // which takes no text, so the lambda drops the argument.
  prompt.input->on_submit.Add(&prompt, &PopNumberInput::Btn_Ok);
  prompt.input->on_end_edit.Add([&prompt](const std::string&) { prompt.Verify(); });
  row.IconButton("btn_up", "UI/plus", ButtonStyle::Light).Size(60, 60).OnClick(prompt, &PopNumberInput::Btn_Up);
  const Answers answers = MakeAnswers(frame);
  answers.cancel.OnClick(prompt, &PopNumberInput::ESC);
  answers.ok.OnClick(prompt, &PopNumberInput::Btn_Ok);
}

// Centred on the menu, the backdrop reaches one and a half screens to either side, and no edge of
// the screen is more than one screen away from the pointer.
void BuildLittleMenu(Ui root) {
  // The menu moves to the pointer, so its backdrop must cover the screen from anywhere on it.
  root.Solid("Button_ESC", Theme::kBackdrop)
      .Size(kCanvasSize.x * 3, kCanvasSize.y * 3)
      .Clickable(Selectable::Transition::None);
  root.Panel("Image_grid", "UI/well").Size(300, 100).Column(3, Align::MiddleCenter);
}

// The label has the name "Text", the same that the text buttons use for theirs.
void BuildMenuEntry(Ui root) { root.Skin(ButtonStyle::Light).Label("Text").Fill({12, 2, 12, 7}).OneLine(); }

void BuildScrollDialog(Ui root) {
  root.Add<Image>().SetColor(Theme::kBackdrop);
  // The root takes presses outside the panel. The panel blocks, so a press on it does not count as
  // one on the root.
  const Ui frame = root.Clickable(Selectable::Transition::None).Panel("frame", "UI/panel").Size(640, 560).Blocking();
  const Ui title = frame.Panel("title", "UI/title_bar").At(4, 4, 632, 62);
  title.Label("txt", "", Theme::kTitleText).Fill({26, 4, 80, 4}).Left();
  title.IconButton("btn_esc", "UI/close", ButtonStyle::Red).Pin(Align::MiddleRight, {52, 52}, {10, 0});
  // The title bar ends at 4 + 62 = 66, so the upper inset of 82 leaves 16 px below it.
  frame.Group("scroll").Fill({20, 82, 20, 20}).Scrolling("Content").Column();
}

void BuildPopInput(Ui root) {
  // Here the backdrop is a child named "dim", so presses outside the panel arrive at that node and
  // not at the root. It is made first to lie below the panel.
  root.Solid("dim", Theme::kBackdrop).Clickable(Selectable::Transition::None);
  const Ui frame = root.Panel("frame", "UI/panel").Size(600, 280).Blocking();
  frame.Panel("title", "UI/title_bar")
      .At(4, 4, 592, 62)
      .Label("txt_message", "", Theme::kLargeText)
      .Fill({26, 4, 26, 4});
  frame.Group("Contents").At(30, 100, 540, 60).Entry("InputField");
  frame.TextButton("btn_ok", L("OK"), ButtonStyle::Green).Pin(Align::LowerCenter, kButton, {0, 28});
}

}  // namespace

void RegisterPrompts() {
  RegisterOverlay("PrefabLibrary/MessageBox", Layer::kMessageBox, BuildMessageBox);
  RegisterOverlay("PrefabLibrary/PopNumberInput", Layer::kDialogs, BuildNumberPrompt);
  RegisterOverlay("PrefabLibrary/Common_InputField", Layer::kRewards, BuildTextPrompt);
  RegisterOverlay("PrefabLibrary/Common_LittleMenu", Layer::kRewards, BuildLittleMenu);
  // These three get no layer of their own; they appear wherever their parent is.
  RegisterWidget("PrefabLibrary/Common_Button", BuildMenuEntry);
  RegisterWidget("PrefabLibrary/Common_ScrollView", BuildScrollDialog);
  RegisterWidget("PrefabLibrary/PopInput", BuildPopInput);
}
