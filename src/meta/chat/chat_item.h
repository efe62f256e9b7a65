#pragma once

#include "game/records/chat_line_data.h"
#include "platform/controls.h"

/// One line in the chat window.
class UIChatItem : public Component {
 public:
  ChatLineData data;
  bool isTranslating = false;
  /// Of the row, and of the name line.
  Ref<LayoutGroup> layoutGroup, layoutGroupName;
  Ref<Image> img_frame, img_icon;
  Ref<Text> txt_name, txt_msg;
  Ref<Button> btn_translate;

  void Init(const ChatLineData& line);
  /// Puts the sender's standing before his name.
  void CheckRanker();
  void Btn_Translate();
  void OnClick() {}

  void Awake() override { frame_color_ = img_frame->color(); }

 private:
  Color frame_color_;
  /// Counts the lines shown, so that a late translation does not land on the next one.
  int serial_ = 0;
};
