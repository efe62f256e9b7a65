#pragma once

#include <string>
#include <vector>

#include "platform/widgets.h"

/// The game's standard short messages. They show over everything and go by real time.
class ToastGroup : public Component {
 public:
  static constexpr float HidingTime = 1.5f;
  static constexpr float HidingTimeAlert = 2.3f;
  static constexpr float HidingTimeNotice = 8;
  static constexpr Color color_txt{1, 1, 1, 1};
  static constexpr Color color_alert_txt{1, 0.76f, 0.2f, 1};

  /// The rows, taken in turn, and their texts.
  std::vector<Ref<Image>> gos;
  std::vector<Ref<Text>> txts;

  /// Made from its template on first use.
  static Ref<ToastGroup> inst();
  static void Show(const std::string& text);
  static void Alert(const std::string& text);
  /// An alert that stays long enough to read a few sentences: for news that the player is told only once.
  static void Notice(const std::string& text);

 private:
  Text& Present(const std::string& text, Color color, float seconds);

  static inline Ref<ToastGroup> _inst;
  static inline size_t idx = 0;
};
