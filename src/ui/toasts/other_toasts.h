#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/widgets.h"

// Toasts in other manners than the standard one of `ToastGroup`. They go by game time.

/// Lines that rise from the upper half of the screen and fade, half a second apart.
class RisingLines {
 public:
  struct Manner {
    const char* template_path;
    int rows;
    /// Where a line starts, as a fraction of the screen's height above its middle.
    float start_height;
    const char* log_prefix;
    const char* sound;
    bool is_alert;
  };

  /// Makes the rows under "UM", now and after every scene load.
  void Attach(Component& owner, const Manner& manner);
  void Show(const std::string& text);

 private:
  void MakeRows();
  Routine Co_Show(std::string text);

  Component* owner_ = nullptr;
  Manner manner_{};
  std::vector<Ref<Image>> rows_;
  size_t next_ = 0;
  int running_ = 0;
};

template <class T>
class RisingToast : public SceneSingleton<T> {
 public:
  static void Show(const std::string& s) { T::inst()->lines_.Show(s); }

  void Init() override {
    SceneSingleton<T>::Init();
    lines_.Attach(*this, T::kManner);
  }

 private:
  RisingLines lines_;
};

class Toast : public RisingToast<Toast> {
 public:
  static constexpr RisingLines::Manner kManner{"PrefabLibrary/toast", 9, 0.25f, "toast : ", "toast", false};
};

class Toasts : public RisingToast<Toasts> {
 public:
  static constexpr RisingLines::Manner kManner{"PrefabLibrary/toast", 9, 0.25f, "toast : ", "", false};
};

class ToastAlert : public RisingToast<ToastAlert> {
 public:
  static constexpr RisingLines::Manner kManner{"PrefabLibrary/toast_alert", 7, 0.3f, "", "", true};
};

/// One queued toast at a time, and one alert, each for as long as it takes to read.
class Toast_Bak : public SceneSingleton<Toast_Bak> {
 public:
  static void Enqueue(const std::string& s) { inst()->queue_.push_back(s); }
  /// An empty text only ends the alert that is showing.
  static void Alert(const std::string& s);

  void Init() override;

 private:
  Routine Co_Queue();

  Ref<Text> toast_, alert_;
  std::deque<std::string> queue_;
  RoutineHandle co_alert_;
};

/// A banner that folds away and destroys itself.
class ToastDeco : public Component {
 public:
  Ref<Node> frame;
  Ref<Text> txt;

  static void Show(const std::string& message, float duration);
};
