#pragma once

#include <optional>
#include <string>

#include "game/records/resource.h"
#include "platform/controls.h"

enum class MessageBoxResult { OK, NO, TIMEOUT };

/// A confirmation box. Each call makes a fresh one, which destroys itself. It is not a window.
class MessageBox : public Component {
 public:
  Ref<RectTransform> frame;
  Ref<Text> txt;
  Ref<Image> img;
  Ref<Node> tr_contents;
  /// The cost or reward line.
  Ref<Node> go_require;
  Ref<Image> img_require;
  Ref<Text> txt_require;
  Ref<Button> btn_cancel;
  Action cb;
  /// Applied on OK unless it is only showing: a negative amount is a cost, a positive one a reward.
  std::optional<Resource> rsc;
  Ref<Node> displayingObj;
  /// Asked on OK before anything is charged. When it says no, the box just closes.
  std::function<bool()> still_valid;

  /// `callback` runs on OK, and only if the amount went through.
  static MessageBox& Show(const std::string& message, std::optional<Resource> resourceAmount, const Sprite* image,
                          Node* go, Action callback);
  static MessageBox& Show(const std::string& message, std::optional<Resource> resourceAmount, Action callback) {
    return Show(message, std::move(resourceAmount), nullptr, nullptr, std::move(callback));
  }
  static MessageBox& Show(const std::string& message, Action callback) {
    return Show(message, {}, std::move(callback));
  }

  void Btn_Ok();
  void Btn_Cancel();
  void SetCloseButtonEnable(bool enable) { btn_cancel->SetInteractable(enable); }

 private:
  bool ApplyAmount();
};
