#pragma once

#include <optional>
#include <string>

#include "game/records/buff_data.h"
#include "platform/widgets.h"

/// The main screen's slot for the active artifact or god. It counts the boon down in game time and lets it go.
class ActiveSlot : public Component {
 public:
  /// The visible part.
  Ref<Node> go;
  Ref<Image> img_icon, fill_remain;
  Ref<Text> txt_remain;
  float durationMax = 0;

  /// Shows what the record has active, or hides.
  void Init();
  /// Also takes the boon out of the record.
  void Hide();
  void OnClick();

  void Awake() override;

 protected:
  struct Boon {
    int level;
    const Sprite* icon;
    std::string name;
    BuffData effect;
  };

  /// The seconds left of the active boon; null when there is none.
  virtual float* Remaining() const = 0;
  /// None also for one that the tables do not know.
  virtual std::optional<Boon> Describe() const = 0;
  virtual void Forget() = 0;
  virtual void OnExpired() {}

 private:
  Routine Co_Countdown();
  void StepBack();
};
