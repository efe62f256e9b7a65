#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

class AchievementItem;

/// Raises `onDown` at a press, and again and again while it is held.
class PointerDownInterval : public PointerHandler {
 public:
  float Interval = 0.2f;
  Event<> onDown;
  float passedTime = 0;
  bool isPressing = false, isDragging = false;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override { isPressing = false; }
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override { isDragging = true; }
  void OnEndDrag(const PointerEvent& event) override { isDragging = false; }
  void OnUpdateSelected() override;
  void OnDisable() override { isPressing = isDragging = false; }
};

/// Scrolls the repeating picture of the image on its node.
class ImageOffsetScroller : public Component {
 public:
  /// Whole pictures a second.
  Vec2 DIR;
  Material* mat = nullptr;

  void Start() override;
  void Update() override;
};

/// Folds an object away and back.
class UIToggleFolding : public Component {
 public:
  bool isFolding = false;
  Ref<Image> img_toggle;
  const Sprite *spr_folding = nullptr, *spr_unfolding = nullptr;
  Ref<Node> tr_target;

  void Execute();
  void Toggle();

  void Awake() override { Execute(); }
};

/// Makes the button on its node open the window of a name.
class ButtonToShowUIWindowWithName : public Component {
 public:
  std::string targetToShow;

  void Awake() override;
};

/// Gives the image on its node a random picture each time it is shown.
class AssignSampleImage : public Component {
 public:
  std::vector<const Sprite*> sampleImages;
  Ref<Image> image;

  void Awake() override { image = node()->Get<Image>(); }
  void OnEnable() override;
};

/// Counts the text on its node up to a number.
class TweenScoring : public Component {
 public:
  static constexpr int MAX_STEP = 50;
  static constexpr float STEP_TIME = 0.05f;

  Ref<Text> _text;
  int _cur = 0, _end = 0, step = 1;

  void Add_Tweening(int start, int end);

  void Awake() override { _text = node()->Get<Text>(); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Co_Count();
};

class MyWebPageView : public Component {
 public:
  void Close() { node()->Destroy(); }
};

class MyWebImageView : public MyWebPageView {};

class AskTerm : public Component {};

class UIAchievements : public UIWindow {
 public:
  Ref<Node> rowTemplate, tr_contents;
  std::map<std::string, Ref<AchievementItem>> items;
};
