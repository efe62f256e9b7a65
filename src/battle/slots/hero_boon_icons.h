#pragma once

#include "platform/widgets.h"

struct ChoiceData;
struct SpellBoonData;

/// One boon beside the spell's or the thrown weapon's slot.
class HeroBoonIcons : public Component {
 public:
  Ref<Image> icon;
  /// The seconds left, written by the slot.
  Ref<Text> txt;

  void Init(const ChoiceData& data);
  void Init(const SpellBoonData& data);
};
