/*
 * Shows a chat line in a reusable row: it picks the colours, escapes what players typed so that
 * their tags appear as plain text, and puts the ranking before the name. Init overwrites what the
 * last line left and raises a serial number. A translation compares that number when it returns,
 * and so finds out whether its line is still shown.
 */
#include "meta/chat/chat_item.h"

#include "foundation/color_ex.h"
#include "foundation/number_ex.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/records/rank_data.h"
#include "meta/ranks/rank_item.h"
#include "ui/toasts/toast_group.h"

using StringEx::TagColor;

std::string ChatLineData::GetNick() { return User::data()->nick; }
std::string ChatLineData::GetNickColor(std::string_view nick) { return nick == "Admin" ? COLOR_ADMIN : COLOR_OTHER; }

// The first match wins: Admin, then a line with a type, then the player's own. An object he shares
// thus gets the special colour, not his own.
std::string ChatLineData::GetMessageColor(std::string_view nick, std::string_view type) const {
  return nick == "Admin" ? COLOR_ADMIN : !type.empty() ? COLOR_SPECIAL : IsMineMessage() ? COLOR_MINE : COLOR_OTHER;
}

std::string ChatLineData::GetFinalMessage() const { return TagColor(RichText::Escape(m), GetMessageColor(n, t)); }
std::string ChatLineData::To1LineString() const {
  return TagColor(RichText::Escape(n) + " : ", GetNickColor(n)) + GetFinalMessage();
}

void UIChatItem::Init(const ChatLineData& line) {
  node()->SetActive(true);
  data = line;
  isTranslating = false;
  // Makes pending translations of the previous line stale: one asked for at serial 4 finds 5 and
  // is dropped.
  ++serial_;
  txt_msg->SetText(data.GetFinalMessage());

  // A row is reused, so a line without a sender also undoes what the one before it set.
  const bool has_sender = !data.n.empty(), is_mine = has_sender && data.IsMineMessage();
  img_frame->SetColor(has_sender ? frame_color_ : ColorEx::dark);
  img_icon->node()->SetActive(has_sender && !data.h.empty());
  img_icon->SetSprite(StrangersPortrait(data.h));
  for (Text* text : {txt_name, txt_msg}) text->SetAlignment(is_mine ? Align::UpperRight : Align::UpperLeft);
  layoutGroup->SetAlignment(is_mine ? Align::UpperRight : Align::UpperLeft);
  layoutGroupName->SetAlignment(is_mine ? Align::MiddleRight : Align::MiddleLeft);
  has_sender ? CheckRanker() : txt_name->SetText("");
  btn_translate->node()->SetActive(has_sender && !is_mine);
  btn_translate->node()->rect()->SetSize({31, 31});
}

void UIChatItem::CheckRanker() {
  const auto [list_key, rank] = RankData::GetRanker(data.n);
  // Ranks count from 0 and a negative one means unranked, so rank 0 is written as place 1.
  const std::string standing =
      rank < 0 ? "" : StringEx::L(list_key) + " " + NumberEx::ToOrdinal(NumberEx::ToInt(rank + 1.0), "King");
  txt_name->SetText(standing + " " + RichText::Escape(data.n));
  txt_name->SetColor(rank < 0 ? Colors::kGray : rank == 0 ? Colors::kCyan : ColorEx::cyanDirty);
}

void UIChatItem::Btn_Translate() {
  isTranslating = true;
  btn_translate->node()->SetActive(false);
  const auto fail = [this, serial = serial_] {
    // The toast comes even when the row has moved on, but the button returns only for the line
    // that asked; a newer line may need it hidden.
    if (serial == serial_) btn_translate->node()->SetActive(true);
    ToastGroup::Show(StringEx::L("Translation Error"));
  };
  const auto append = [this, serial = serial_](const std::string& translation) {
    if (isTranslating && serial == serial_)
      txt_msg->SetText(txt_msg->text() + "\n" + TagColor(RichText::Escape(translation), "cyan"));
  };
  StringEx::TranslateMachine(data.m, Guard(fail), Guard(append));
}
