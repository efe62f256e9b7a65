/*
 * Builds the chat window: two room tabs, a line of rules, and a global and a language room lying
 * in the same area below. A room has a fixed pool of message lines, a hint for when it is empty,
 * and an entry box with a send button. Pointer, submit and focus events go to the room, and clicks
 * on the tabs go to the panel, which holds pointers to both rooms.
 */
#include "content/social/chat_window.h"

#include "content/kit/window.h"
#include "foundation/string_ex.h"
#include "meta/chat/chat_item.h"
#include "meta/chat/chat_panel.h"

namespace {

using StringEx::L;

// The lines are made up front for each room, so the two rooms hold 60 together.
constexpr int kLines = 30;
constexpr float kLineWidth = 786;
// Used for both the second tab and its underline, which therefore stay aligned.
constexpr float kTabWidth = 190, kSecondTab = kTabWidth + Theme::kGap;

void BuildLine(Ui row) {
  auto& item = row.Add<UIChatItem>();
  // Only the width is fixed; -1 leaves the height to the column, so a long message makes a taller
  // line.
  row.Add<LayoutElement>().SetPreferredSize({kLineWidth, -1});
  item.layoutGroup = row.Column(0, Align::UpperLeft);
  const Ui bubble = row.Panel("img_frame", "UI/round").Tint(Theme::kPanel).Row(10, Align::UpperLeft, {10, 8, 16, 10});
  item.img_frame = bubble;
  item.img_icon = bubble.Picture("img_icon").Size(52, 52);

  const Ui texts = bubble.Group("texts").Column(2, Align::UpperLeft);
  texts.Get<LayoutGroup>().stretch_across = true;
  const Ui heading = texts.Group("heading").Row(8, Align::MiddleLeft);
  item.layoutGroupName = heading;
  // The limit keeps the translate icon in reach after a long name: 520 + 8 + 31 = 559, below the
  // 620 allowed for the message.
  item.txt_name = heading.Label("txt_name", "", Theme::kSmallText).Clipped().MaxWidth(520);
  item.btn_translate =
      heading.Picture("btn_translate", "Icons/icon_translate").Size(31, 31).OnClick(item, &UIChatItem::Btn_Translate);
  // The widest bubble is 10 + 52 + 10 + 620 + 16 = 708 px, within the 786 of the line.
  item.txt_msg = texts.Label("txt_msg", "", 20).MaxWidth(620);
  item.txt_msg->overflow = Text::Overflow::Spill;
}

/// The tab's underline belongs to the room, and so shows only while that is open.
ChatRoom& BuildRoom(Ui body, std::string name, float tab_x) {
  const Ui root = body.Group(std::move(name)).Fill({0, 64, 0, 0});
  auto& room = root.Add<ChatRoom>();
  // The room starts 64 below the top of the body, so -20 puts the line at 44 to 48, inside the 54
  // px tab. It is inset by 16 on both sides.
  root.Solid("underline", Theme::kGold).At(tab_x + 16, -20, kTabWidth - 32, 4);
  // The 72 px left free below hold the 60 px entry box and a gap of 12.
  const Ui view = root.Panel("lines", "UI/well").Fill({0, 0, 0, 72}).Group("sr").Fill(10);
  const Ui contents = view.Scrolling("contents").Column(6, Align::UpperLeft);
  for (int i = 0; i < kLines; ++i) BuildLine(contents.Group("line"));
  // The hint goes on the view and not in the contents, where the column would place it among the
  // lines.
  MakeEmptyHint(view, contents, "Icons/icon_chat", L("NoChat"));
  room.contents = contents;
  room.sr = view;
  auto& events = view.Add<PointerEvents>();
  events.on_begin_drag.Add(&room, &ChatRoom::OnBeginScrolling);
  events.on_end_drag.Add(&room, &ChatRoom::OnEndScrolling);
  events.on_down.Add(&room, &ChatRoom::OnPointerDown);
  events.on_up.Add(&room, &ChatRoom::OnPointerUp);

  // No keyboard rises over a desktop window, so the box's parent leaves it no room to move.
  const Ui box =
      root.Group("place").Pin(Align::LowerLeft, {820, 60}).Group("box").Pin(Align::LowerLeft, {820, 60}).Pivot({0, 0});
  room.box = box;
  room.input = box.Entry("input", L("Enter text...")).At(0, 0, 724, 60);
  // Submitting from the entry and pressing the send button end in the same method.
  room.input->on_submit.Add(&room, &ChatRoom::Btn_SendChatMessage);
  // The box's position is checked both on gaining and on losing focus, so the flag is ignored.
  room.input->on_focus_changed.Add([&room](bool) { room.CheckBoxPos(); });
  box.IconButton("btn_sendchatmessage", "Icons/icon_send", ButtonStyle::Green)
      .At(732, 0, 88, 60)
      .OnClick(room, &ChatRoom::Btn_SendChatMessage);
  return room;
}

// Returns the caption and not the tab, since it is the text that the panel keeps.
Ui MakeRoomTab(Ui body, std::string name, std::string_view caption, float x, Action open) {
  const Ui tab = body.Panel(std::move(name), "UI/well").At(x, 0, kTabWidth, 54).OnClick(std::move(open));
  return tab.Label("Text", caption).Fill({12, 2, 12, 10}).OneLine();
}

}  // namespace

void BuildChatWindow(Ui windows) {
  const auto window = MakeWindow<ChatPanel>(windows, "ChatPanel", L("Chat"), {860, 650});
  ChatPanel& panel = window.panel;
  panel.txt_global =
      MakeRoomTab(window.body, "btn_roomglobal", L("ChatGlobal"), 0, [&panel] { panel.Btn_RoomGlobal(); });
  panel.txt_language =
      MakeRoomTab(window.body, "btn_roomlanguage", L("ChatLocal"), kSecondTab, [&panel] { panel.Btn_RoomLanguage(); });
  panel.txt_info =
      window.body.Label("txt_info", L("ChatRules"), Theme::kTinyText).At(400, 0, 416, 52).Right().Tint(Theme::kMuted);
  // The offset must equal the x of the room's tab above, or the underline falls under the wrong
  // one.
  panel.global = &BuildRoom(window.body, "global", 0);
  panel.language = &BuildRoom(window.body, "language", kSecondTab);
}
