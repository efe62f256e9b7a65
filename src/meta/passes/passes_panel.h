#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

struct PassData;
struct PassMeta;

/// One tier of a pass, with a free and a premium reward. Claims are counts, whichever tier's button was pressed.
class PassItem : public Component {
 public:
  int index = 0;
  /// The record's field that is the track's progress.
  std::string conditionFieldName;
  const std::vector<PassMeta>* metas = nullptr;
  const PassMeta* meta = nullptr;
  int add = 0;

  Ref<Text> txt_condition, txt_free, txt_pass;
  Ref<Image> fill_condition, fill_condition_frame, img_free, img_pass;
  Ref<Node> go_available_free, go_check_free, go_available_pass, go_check_pass, go_lock;
  Ref<Button> btn_free, btn_pass;

  void Init(int tier, const std::string& field, const std::vector<PassMeta>& track, int offset);
  /// Looked up each time, since the record's map may move its entries.
  PassData& data() const;
  int UserRecord() const;

  /// Both say whether their reward is reached and unclaimed.
  bool Refresh_Free();
  bool Refresh_Pass();
  void Refresh_ETC();
  void Btn_Free();
  void Btn_Pass();

 private:
  void RefreshTrack() const;
};

/// One track of ten tiers.
class PassPanel : public Component {
 public:
  /// "stageHigh" or "lv_soul".
  std::string fieldName;
  const std::vector<PassMeta>* meta = nullptr;
  /// Its first child is the tier to copy.
  Ref<Node> tr_stage;
  std::vector<Ref<PassItem>> items_stage;
  Ref<Node> btn_activate;
  Ref<Text> txt_score;

  void Init();
  void Refresh();
  bool AnyNoti();
  void Refresh_Activation();
  void Btn_ActivatePass();
};

class PassesPanel : public UIWindow {
 public:
  std::vector<Ref<PassPanel>> panels;

  void Init() override;
  void Show() override;
  void Hide() override;
  void RefreshNoti();
};
