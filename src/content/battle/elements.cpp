/*
 * Turns one table of looks into particles for hits and for lasting status effects. Hit sparks are
 * built straight into the scene, one emitter for each row, while status effects are registered as
 * templates, with an aura and an icon, for some of the rows. Both go through AddElement for what
 * an element has in common, and then set their own pace and size.
 */
#include "battle/effects/appearing.h"
#include "battle/fighters/status_effect.h"
#include "battle/stage/stage.h"
#include "content/battle/parts.h"
#include "foundation/enum_ex.h"
#include "platform/resources.h"

namespace {

/// How the particles of an element look and move.
struct ElementLook {
  SpellElement element;
  std::string_view sprite;
  Color color;
  /// Below 0 they rise.
  float gravity;
  float spin;
};

/// In the order of `SpellElement`.
constexpr ElementLook kElements[] = {
    {SpellElement::None, "FX/spark", Color::Hex(0xfff2a8), 1.6f, 200},
    {SpellElement::Fire, "FX/flame", Color::Hex(0xff8a2a), -1.4f, 0},
    {SpellElement::Ice, "FX/snow", Color::Hex(0xbfeaff), 1, 240},
    {SpellElement::Poison, "FX/bubble", Color::Hex(0x7dff4a), -0.6f, 0},
    {SpellElement::Elec, "FX/bolt", Color::Hex(0xffe548), 0, 500},
    {SpellElement::Dark, "FX/smoke", Color::Hex(0xa04be0), -0.5f, 160},
};

ParticleSystem& AddElement(Node& node, const ElementLook& look) {
  ParticleSystem& particles = AddParticles(node, look.sprite, look.color);
  particles.gravity = look.gravity;
  particles.spin = look.spin;
  particles.start_size = 0.075f;
  particles.end_size = 0.25f;
  return particles;
}

void BuildStatusEffect(Node& root, const ElementLook& look, int place) {
  root.Add<StatusEffect>();
  ParticleSystem& aura = AddElement(AddAt(root, "aura", {0, 0.12f}), look);
  Stream(aura, 12);
  aura.area = {0.16f, 0.16f};
  aura.start_size = 0.06f;
  aura.start_speed = 0.08f;

  // In a row under the fighter's feet, the one place that is free whatever its size.
  Node& icon = AddAt(root, "place", {(static_cast<float>(place) - 1.5f) * 0.05f, -0.055f}, 0.7f).AddChild("icon");
  AddPicture(icon, "FX/status_" + EnumEx::Name(look.element), Order::kBars, Shader::Unlit);
  // The pop sits on a child of the node scaled to 0.7, so animating the icon's own scale keeps
  // that reduction.
  icon.Add<PopOnEnable>();
}

}  // namespace

void BuildHitSparks(Node& parent, Stage& stage) {
  for (const ElementLook& look : kElements) {
    ParticleSystem& sparks = AddElement(parent.AddChild("hit_" + EnumEx::Name(look.element)), look);
    sparks.max_particles = 200;
    sparks.start_speed = 1.25f;
    sparks.drag = 5;
    sparks.lifetime = 0.45f;
    // Added in table order, so an emitter's index here is its row in the table; reordering the
    // rows would change which sparks an index means.
    stage.pss_attack.push_back(&sparks);
  }
}

void RegisterStatusEffects() {
  // Counts just the rows that get a template: Fire 0, Ice 1, Poison 2 and Dark 3.
  // BuildStatusEffect turns these into x -0.075, -0.025, 0.025 and 0.075, a centred row without
  // gaps for the skipped elements.
  int place = 0;
  for (const ElementLook& look : kElements) {
    if (look.element == SpellElement::None || look.element == SpellElement::Elec) continue;
    // The row may be captured by reference because the table lives as long as the program. The
    // place has to be copied, since the counter moves on and is gone when this function returns.
    Resources::RegisterTemplate("StatusEffects/" + EnumEx::Name(look.element),
                                [&look, place](Node& root) { BuildStatusEffect(root, look, place); });
    ++place;
  }
}
