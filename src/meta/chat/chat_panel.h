#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

class UIChatItem;
struct ChatLineData;

/// One room: its latest lines in a ring of rows, and the entry with its gates.
class ChatRoom : public Component {
 public:
  static constexpr int LIMIT_MSG_LENGTH = 120;
  /// The highest stage needed to send.
  static constexpr int Unlock_Chat_Progress = 8;
  /// On the main screen.
  static inline Ref<Text> txt_lastMsg;

  std::string room;
  /// Its path in the database.
  std::string refer;
  DateTime chattedAt = DateTime::Now(), chatAbleAt = DateTime::Now();
  /// Quick sends in a row.
  int cnt_chat = 0;
  Ref<RectTransform> box;
  Ref<InputField> input;
  Ref<Node> contents;
  Ref<ScrollRect> sr;
  size_t iter = 0;
  std::vector<Ref<UIChatItem>> items;

  void Init(const std::string& reference);
  void AddMessage(const ChatLineData& msg);
  void ScrollToLast();
  void Btn_SendChatMessage();
  void Send(const std::string& nick, const std::string& type, const std::string& msg);

  /// These keep the camera from panning under the chat.
  void OnBeginScrolling();
  void OnEndScrolling();
  void OnPointerDown();
  void OnPointerUp();
  /// Lifts the box to the top of its parent while the player types.
  void CheckBoxPos();

  void OnEnable() override { ScrollToLast(); }
  void OnDisable() override;

 private:
  void Receive(const std::string& json);
};

/// The chat window. It listens from start-up on, also while it is closed.
class ChatPanel : public UIWindow {
 public:
  std::string room;
  /// The end of the player's mute in milliseconds since 1970 UTC; 0 for none.
  int64_t mute = 0;
  Ref<Text> txt_language, txt_global, txt_info;
  Ref<ChatRoom> language, global;

  static std::string LanguageName();

  void Init() override;
  void Btn_RoomGlobal();
  void Btn_RoomLanguage();
  void AskToSendObject(const std::string& json, const std::string& objType);

 private:
  void OpenRoom(bool is_global);
  void OnMute(const std::string& json);
};
