#pragma once

#include <optional>

#include "battle/fighters/stat_data.h"
#include "game/records/buff_data.h"
#include "game/records/kinds.h"
#include "platform/component.h"

class Unit;

/// A burn, chill, poison or curse on a fighter. It sits on the root of the template "StatusEffects/" + element.
class StatusEffect : public Component {
 public:
  /// Seconds that it lasts after the latest hit.
  static constexpr float DurationMax = 3;

  Ref<Unit> unit;
  SpellElement element = SpellElement::None;
  /// Dealt twice a second.
  std::optional<AttackData> adata;
  /// Only monsters are weakened by it.
  BuffData debuff;
  /// Seconds since it last hurt, and seconds left.
  float tickTimer = 0, timer = 0;

  void Init(Unit* unit, SpellElement el, std::optional<AttackData> adata);
  static BuffData ElementalToDebuff(SpellElement e);

  void Update() override;
};
