#pragma once

#include "platform/controls.h"

/// Asks once for consent to the terms, on devices whose language is Korean.
class TermPanel : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<Button> btn_ok;
  Action onOK;

  /// The terms are accepted, or need not be.
  static bool CheckTerm();
  static TermPanel* Instantiate();

  void Show(Action cb);
  void OnToggle() { btn_ok->SetInteractable(toggle->is_on()); }
  void Btn_Ok();
  /// Opens them in the browser.
  void ShowTerm();
};
