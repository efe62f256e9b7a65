#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "game/gm.h"
#include "game/player/user.h"
#include "meta/chat/chat_item.h"
#include "meta/chat/chat_panel.h"
#include "platform/format.h"
#include "platform/online.h"
#include "tests/game/player_test.h"
#include "ui/windows/um.h"

/// Plays as Ann, who may use everything that is shared with other players, while the fight stands still.
class SocialTest : public PlayerTest {
 protected:
  static std::string Veteran(const std::string& nick, int stage) {
    return Format(R"({{"tut": -1, "attCheck": true, "nick": "{0}", "stageHigh": {1}}})", nick, stage);
  }

  void StartAsAnn(int stage = 41) {
    Start(Veteran("Ann", stage));
    GM::AddTimeSlower(GM::inst()->node(), 0);
  }

  /// Listens to the backend, which goes by the machine's clock, while the game's clock stands still.
  static bool Hear(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      Online::Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }

  static ChatPanel& chat() { return *UM::Get<ChatPanel>(); }

  /// The rows of the world room, from the top.
  static std::vector<UIChatItem*> Rows() {
    std::vector<UIChatItem*> rows;
    for (Node* row : chat().global->contents->children()) {
      if (row->active_self()) rows.push_back(row->Get<UIChatItem>());
    }
    return rows;
  }

  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const UIChatItem* row : Rows()) lines.push_back(row->data.m);
    return lines;
  }

  static bool HearLines(size_t count) {
    return Hear([count] { return Rows().size() >= count; });
  }

  /// Types into the open chat window and sends. Gives the toast that follows, if any.
  std::string Say(const std::string& text) {
    game->Tap("ChatPanel/input");
    Driver::Find("ChatPanel/input")->Get<InputField>()->SetText(text);
    log.clear();
    game->Tap("btn_sendchatmessage");
    return LastToast();
  }

  std::string LastToast() const {
    for (auto line = log.rbegin(); line != log.rend(); ++line) {
      if (line->starts_with("-- ") || line->starts_with("!-- ")) return line->substr(line->find(' ') + 1);
    }
    return "";
  }
};
