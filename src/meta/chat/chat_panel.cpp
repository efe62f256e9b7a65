/*
 * Connects the chat window to two database rooms, one global and one for a language. Each room
 * listens for new children of its path, parses them and writes each over its oldest row. A typed
 * message passes the gates in Btn_SendChatMessage before Send pushes it, and reaches the rows
 * through the listener, not through Send. The panel switches between the rooms, which both go on
 * listening, and keeps the mute that the gates read.
 */
#include "meta/chat/chat_panel.h"

#include "battle/camera/camera_work.h"
#include "foundation/color_ex.h"
#include "foundation/number_ex.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "meta/chat/chat_item.h"
#include "meta/main_screen/main_scene_panel.h"
#include "platform/device.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/online.h"
#include "platform/utf8.h"
#include "ui/dialogs/common_little_menu.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

using StringEx::L;
using StringEx::LF;

namespace {

/// Three sends, each within this many whole seconds of the last, close the room for a while.
constexpr int kQuickSeconds = 3, kQuickSends = 3, kClosedSeconds = 8;

/// Hands on the values that a listener hears, and logs its errors.
Online::Callback Values(std::function<void(const std::string&)> on_value) {
  return [on_value = std::move(on_value)](const Online::Result& result) {
    if (!result.ok()) return Debug::LogError(result.error);
    if (result.value) on_value(*result.value);
  };
}

int WholeSeconds(TimeSpan span) { return NumberEx::ToInt(span.TotalSeconds()); }

void Obstruct(Node* node, bool obstructs) {
  const Ref<CameraWork> camera = CameraWork::inst();
  if (!camera) return;
  auto& obstructors = camera->obstructors;
  // Erased first, so that a node is listed once at most and a repeated press needs just one
  // release.
  std::erase(obstructors, node);
  if (obstructs) obstructors.push_back(node);
}

}  // namespace

void ChatRoom::Init(const std::string& reference) {
  // The rows come first: their number sets how many past lines are asked for, and AddMessage
  // divides by it, so there must be at least one.
  items = contents->GetAllInChildren<UIChatItem>();
  for (UIChatItem* item : items) item->node()->SetActive(false);
  refer = "chat/" + reference;
  Online::ListenChildAdded(refer, static_cast<int>(items.size()),
                           Values(Guard([this](const std::string& json) { Receive(json); })));
  txt_lastMsg = UM::Scene<MainScenePanel>()->txt_lastMsg;
}

void ChatRoom::Receive(const std::string& json) try {
  Json line = Json::Parse(json);
  // The portrait key may arrive as a number, while the record holds it as text.
  if (line["h"].IsNumber()) line.Set("h", line["h"].Write());
  AddMessage(Records::FromJson<ChatLineData>(line));
} catch (const JsonError& error) {
  Debug::LogWarning(Format("Skipped a malformed chat line: {0}", error.what()));
}

void ChatRoom::AddMessage(const ChatLineData& msg) {
  // The ring reuses the oldest row: with 30 rows, iter goes from 29 back to 0. Moving the row to
  // the last place keeps the lines in order on screen.
  UIChatItem& row = *items.at(std::exchange(iter, (iter + 1) % items.size()));
  row.Init(msg);
  row.node()->SetAsLastSibling();
  if (txt_lastMsg) txt_lastMsg->SetText(msg.n.empty() ? RichText::Escape(msg.m) : msg.To1LineString());
  ScrollToLast();
}

void ChatRoom::ScrollToLast() {
  if (node()->active()) InvokeReal(0.05f, [this] { sr->SetVerticalPosition(0); });
}

void ChatRoom::Btn_SendChatMessage() {
  if (!StringEx::IsStringAvailable(input->text(), LIMIT_MSG_LENGTH)) return;
  if (User::data()->stageHigh < Unlock_Chat_Progress) {
    return ToastGroup::Show(StringEx::TagColor(LF("It is available after Stage {0}", Unlock_Chat_Progress), "yellow"));
  }
  const DateTime now = DateTime::Now();
  // The added 1 keeps the last fraction of a second from being announced as 0.
  if (now < chatAbleAt) return ToastGroup::Alert(LF("{0}초 이후 가능", WholeSeconds(chatAbleAt - now) + 1));
  // Without a mute the value 0 stands for 1970, which makes the difference negative and lets the
  // message through.
  if (const int muted = WholeSeconds(TimeEx::ToDateTime(UM::Get<ChatPanel>()->mute) - now); muted > 0) {
    return ToastGroup::Show(LF("{0} 이후 가능", TimeEx::ToTimeString(muted)));
  }
  Send(ChatLineData::GetNick(), "", std::string(Utf8::Trim(input->text())));
}

void ChatRoom::Send(const std::string& nick, const std::string& type, const std::string& msg) {
  Json line = Json::Object({{"n", nick}});
  if (!type.empty()) line.Set("t", type);
  line.Set("m", msg);
  line.Set("h", User::data()->hero.equip_now.at(static_cast<int>(EquipType::Helm)));
  // The entry is cleared only on success, so the text of a failed message is still there for
  // another try.
  Online::PushValue(refer, line.Write(), Guard([this](const Online::Result& result) {
                      ToastGroup::Show(L(result.ok() ? "Sended" : "Failed..."));
                      if (result.ok()) input->SetText("");
                    }));

  const DateTime now = DateTime::Now();
  // The exchange hands back the time of the previous send while storing this one. After a long
  // pause, sends at seconds 0, 2, 4 and 6 count 0, 1, 2 and 3, and the last closes the room until
  // second 14. Shared objects count too, and so do sends that fail later.
  cnt_chat = WholeSeconds(now - std::exchange(chattedAt, now)) <= kQuickSeconds ? cnt_chat + 1 : 0;
  if (cnt_chat >= kQuickSends) chatAbleAt = now.AddSeconds(kClosedSeconds);
}

void ChatRoom::OnBeginScrolling() { Obstruct(node(), true); }
void ChatRoom::OnEndScrolling() { Obstruct(node(), false); }
void ChatRoom::OnPointerDown() { Obstruct(sr->node(), true); }
void ChatRoom::OnPointerUp() { Obstruct(sr->node(), false); }

void ChatRoom::OnDisable() {
  // A window that closes under the pointer never hears of its release.
  OnEndScrolling();
  if (sr) OnPointerUp();
}

void ChatRoom::CheckBoxPos() {
  // The pivot follows the anchors, so the box lies inside the edge it is tied to, top or bottom,
  // instead of hanging over it.
  const float y = input->focused() ? 1 : 0;
  box->SetAnchors({box->anchor_min().x, y}, {box->anchor_max().x, y});
  box->SetPivot({box->pivot().x, y});
}

std::string ChatPanel::LanguageName() { return Device::SystemLanguage(); }

void ChatPanel::Init() {
  UIWindow::Init();
  // The backend keeps a room for each language that the game speaks.
  const auto& spoken = Localization::kLanguages;
  language->Init(std::find(spoken.begin(), spoken.end(), LanguageName()) != spoken.end() ? LanguageName() : "English");
  global->Init("global");
  Btn_RoomGlobal();
  Online::ListenValue("mutes/" + BackendMng::inst()->user.value(),
                      Values(Guard([this](const std::string& json) { OnMute(json); })));
}

void ChatPanel::OnMute(const std::string& json) {
  const Json value = Json::Parse(json);
  // A JSON string and a bare number both end up as text here. A leading "quit" closes the game;
  // other text that is no number lifts the mute.
  const std::string text = value.IsString() ? value.AsString() : value.Write();
  if (text.starts_with("quit")) {
    ToastGroup::Show(L("Quit"));
    return User::SaveAndQuit();
  }
  mute = ParseInt64(text).value_or(0);
}

void ChatPanel::Btn_RoomGlobal() { OpenRoom(true); }
void ChatPanel::Btn_RoomLanguage() { OpenRoom(false); }

void ChatPanel::OpenRoom(bool is_global) {
  txt_global->SetColor(is_global ? ColorEx::gold : Colors::kGray);
  txt_language->SetColor(is_global ? Colors::kGray : ColorEx::gold);
  room = is_global ? "Global" : LanguageName();
  // The rooms are switched before the scroll, as ScrollToLast does nothing on an inactive one.
  language->node()->SetActive(!is_global);
  global->node()->SetActive(is_global);
  (is_global ? global : language)->ScrollToLast();
}

void ChatPanel::AskToSendObject(const std::string& json, const std::string& objType) {
  // Captures copies, since the menu's action runs when the arguments may be gone.
  const auto send_to = [=](Ref<ChatRoom> view) { return [=] { view->Send(ChatLineData::GetNick(), objType, json); }; };
  Common_LittleMenu::Show(300, 50, {{L("ToLanguage"), send_to(language)}, {L("ToGlobal"), send_to(global)}});
}
