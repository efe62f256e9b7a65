#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/controls.h"

class UIWindow;
enum class MessageBoxResult;

/// A window with a scrolling list of any objects.
class Common_ScrollView : public PersistentSingleton<Common_ScrollView> {
 public:
  Ref<UIWindow> w;
  Ref<Node> tr_content;

  /// The objects become the window's, and are destroyed when it is next shown.
  static void Show(const std::string& title, const std::vector<Ref<Node>>& list, bool esc);

  void Init() override;
  void Btn_ESC();
};

/// A text prompt that closes by itself and reports either answer.
class PopInput : public PersistentSingleton<PopInput> {
 public:
  using Callback = std::function<void(MessageBoxResult, const std::string&)>;

  Ref<Node> box;
  Ref<Text> txt_title;
  Ref<InputField> input;
  Callback cb;

  static void Show(const std::string& title, const std::string& initial, Callback cb);

  void Init() override;
  void Btn_Ok();
  void ESC();

 private:
  void Answer(MessageBoxResult result);
};
