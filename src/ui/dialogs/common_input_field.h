#pragma once

#include <string>

#include "foundation/singleton.h"

class InputField;
class Text;
class UIWindow;

/// The one-line text prompt. It stays open after OK: the caller hides it once the text is accepted.
class Common_InputField : public SceneSingleton<Common_InputField> {
 public:
  using Callback = std::function<void(const std::string&)>;

  Ref<UIWindow> w;
  std::string _newValue;
  Ref<Text> txt_limit;
  Callback cb;

  /// `initial` is only a hint and `limit` only a label (0 for none). With `esc` there is a cancel button.
  static void Show(Callback callback, const std::string& message, const std::string& initial, bool esc, int limit);
  static void Hide();
  static void ReShow();

  void Init() override;
  void Btn_Ok();
  void Btn_Cancel();

 private:
  Node& Part(std::string_view name) const;
  InputField& Entry() const;
};
