#pragma once

#include "game/records/resource.h"
#include "platform/widgets.h"

struct UserData;

/// Leads a new player through six steps on the main screen, and then removes itself for good.
class GuideQuest : public Component {
 public:
  /// Null once the guide is over.
  static inline Ref<GuideQuest> I;

  /// The claim button.
  Ref<Node> btn;
  Ref<Text> txt_title, txt_reward, txt_progress;
  Ref<Image> img_reward, fill_progress;
  /// The steps that the routine has passed.
  int iter = 0;
  Resource reward;
  UserData* u = nullptr;

  /// Takes the guide up at the record's step.
  void Scenario();
  void Set(Resource step_reward, int prog, int condition);
  void Refresh(int prog, int condition);
  void Btn_Get();
  void Finish();

  void Awake() override;

 private:
  Routine Co_Steps();
};
