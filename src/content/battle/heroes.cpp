/*
 * Assembles a hero and a god from nodes and components on a root that the caller supplies.
 * BuildHero prepares the figure, then hangs the body, streak and foot dust under a mirrored node,
 * and the healing, orbs and kept weapons on the root, where the mirroring does not reach. Pointers
 * to the pieces go into the hero, the figure and the god. HeroFigure then poses the body each
 * frame from the fighter's velocity and death flag, and answers collisions with a swing.
 */
#include "battle/animation/simple_animation.h"
#include "battle/effects/idle_motion.h"
#include "battle/fighters/hero_parent.h"
#include "battle/weapons/spell_object.h"
#include "battle/weapons/thrown_weapon.h"
#include "content/battle/figure.h"
#include "content/battle/parts.h"
#include "content/kit/theme.h"
#include "meta/gods/goddess.h"
#include "platform/frame_time.h"

namespace {

/// Of each kind. Further boons work without an orb.
constexpr int kOrbs = 12;
/// Seconds for each of the six frames, which make two steps.
constexpr float kRunFrame = 1.0f / 12;

/// Acts out what happens to a hero: he bobs as he runs, swings at whatever he meets, recoils and falls.
class HeroFigure : public Figure {
 public:
  /// All that is drawn of him, facing right; and the streak of his blade.
  Ref<Node> body, weapon, streak;
  Ref<ParticleSystem> dust;

  void Update() override {
    const bool is_running = unit_->rigid->velocity.x != 0 && !unit_->didDied;
    // The absolute sine repeats whenever its argument grows by pi, which takes 3 * kRunFrame, or
    // 0.25 seconds: one bob for every three frames of the run.
    const float step = static_cast<float>(std::abs(std::sin(Time::now() * Mathf::kPi / (3 * kRunFrame))));
    const float lean = unit_->didDied ? 75 : is_running ? -3 : 9;
    body->SetLocalPosition({0, is_running ? step * 0.012f : 0});
    // Turns by a share of the angle that remains, so a change of state eases in. At 60 frames a
    // second the share is 18 / 60, or 0.3.
    body->SetLocalRotation(Mathf::Lerp(body->local_rotation(), lean, 18 * Time::delta()));
    dust->rate = is_running ? 12 : 0;
  }

  void OnTriggerEnter(Collider& other) override {
    if (other.node()->tag != (unit_->isEnemy ? Unit::PlayerTag : Unit::EnemyTag)) return;
    // A swing still under way has to end first, or its tween would go on turning the weapon after
    // the snap to 50. The new one lasts 0.07 + 0.05 + 0.18 = 0.3 seconds.
    Tweens::Kill(weapon);
    weapon->SetLocalRotation(50);
    Tweens::Rotate(weapon, -70, 0.07f).OnComplete([this] { Tweens::Rotate(weapon, 0, 0.18f).SetDelay(0.05f); });
    // A streak still showing from the last blow has to go off first, or switching it on would
    // change nothing.
    streak->SetActive(false);
    streak->SetActive(true);
  }
};

void BuildBody(Node& facing, HeroParent& hero, HeroFigure& figure) {
  Node& body = facing.AddChild("body");
  // Each layer hangs on the body, so that bob and lean carry them together, and is listed in
  // hero.sprites, even the run cycle, which gets no field of its own.
  const auto layer = [&](const char* name, Vec2 anchor, float scale) {
    hero.sprites.push_back(&AddPicture(AddAt(body, name, anchor, scale), "", Order::kHeroes));
    return hero.sprites.back();
  };
  hero.sr_weapon = layer("sr_weapon", {0.075f, 0.08f}, 1);
  layer("run", {}, 1)->node()->Add<SimpleAnimationLoop>().SetSprites(Frames("Hero-assets/run", 6), kRunFrame);
  hero.sr_armor = layer("sr_armor", {0, 0.088f}, 0.6f);
  hero.sr_helm = layer("sr_helm", {0.005f, 0.19f}, 1);
  hero.sr_sub = layer("sr_sub", {-0.05f, 0.075f}, 0.52f);
  figure.body = &body;
  figure.weapon = hero.sr_weapon->node();

  Node& streak = AddAt(facing, "streak", {0.17f, 0.13f});
  streak.SetLocalScale({-1.2f, 1.4f});
  AddPicture(streak, "", Order::kShots, Shader::Unlit);
  streak.Add<SimpleAnimationOneShot>().SetSprites(Frames("Skill-assets/slash", 3), 0.05f);
  streak.SetActive(false);
  figure.streak = &streak;
}

ParticleSystem* BuildFootDust(Node& facing) {
  ParticleSystem& dust =
      AddParticles(AddAt(facing, "dust", {-0.03f, 0.012f}), "FX/smoke", {1, 0.97f, 0.9f, 0.55f}, Order::kGlows);
  Stream(dust, 0);
  dust.spread = 40;
  dust.start_size = 0.04f;
  dust.end_size = 1.8f;
  dust.start_speed = 0.1f;
  dust.lifetime = 0.4f;
  dust.fade_out = 0.8f;
  dust.spin = 90;
  return &dust;
}

ParticleSystem* BuildHealing(Node& root) {
  ParticleSystem& heal = AddParticles(AddAt(root, "ps_heal", {0, 0.1f}), "FX/plus", Theme::kGreen);
  heal.area = {0.26f, 0.2f};
  heal.spread = 0;
  heal.start_speed = 0.4f;
  heal.end_size = 0.4f;
  return &heal;
}

Node* BuildOrbs(Node& root, std::string name, std::string_view sprite, Color color, float degrees_a_frame) {
  Node& ring = AddAt(root, std::move(name), {0, 0.16f}, 1.5f);
  auto& spin = ring.Add<SimpleRotate>();
  spin.interval = 0;
  spin._rotate = degrees_a_frame;
  // The orbs start hidden at the centre of the ring. Their scale multiplies with the ring's: 0.28
  // * 1.5 = 0.42.
  for (int i = 0; i < kOrbs; ++i) {
    Node& node = AddAt(ring, "orb", {}, 0.28f);
    auto& orb = node.Add<HeroBoonObj>();
    orb.spr = &AddPicture(node, sprite, Order::kShots, Shader::Unlit);
    orb.spr->SetColor(color);
    orb.trail = &AddTrail(node, color.WithAlpha(0.6f), 0.022f, 0.16f);
    node.SetActive(false);
  }
  return &ring;
}

/// The one that the hero keeps, which is never seen.
template <class T>
T* BuildWeapon(Node& root, std::string name, HeroParent& hero) {
  Node& node = root.AddChild(std::move(name));
  T& weapon = node.Add<T>();
  weapon.hero = &hero;
  weapon.spr = &node.Add<SpriteRenderer>();
  weapon.spr->SetEnabled(false);
  return &weapon;
}

}  // namespace

void BuildHero(Node& root, HeroParent& hero, bool faces_left) {
  auto& figure = root.Add<HeroFigure>();
  figure.Build(hero);
  // Has to follow Build, which makes the collider and the stun marker that this adjusts. The
  // collider becomes 0.3 * 0.7 = 0.21 wide and reaches from -0.08 up to 0.31.
  figure.Fit({0.3f, 0.31f});
  Node& facing = root.AddChild("facing");
  facing.SetLocalScale({faces_left ? -1.0f : 1.0f, 1});
  BuildBody(facing, hero, figure);
  figure.dust = BuildFootDust(facing);
  hero.ps_heal = BuildHealing(root);
  hero.tr_boons_spell = BuildOrbs(root, "tr_boons_spell", "FX/dot", Colors::kWhite, 4);
  hero.tr_boons_throw = BuildOrbs(root, "tr_boons_throw", "FX/star", Theme::kGold, -3);
  hero.spell = BuildWeapon<SpellObject>(root, "spell", hero);
  hero.thrown = BuildWeapon<ThrownWeapon>(root, "thrown", hero);
}

void BuildGod(Node& root, Goddess& god, bool faces_left) {
  const float side = faces_left ? -1 : 1;
  god.maxSpeed = 5;
  god.smoothTime = 0.22f;
  // Behind the god's back on either side: x is -0.1 when facing right and 0.1 when facing left.
  god.offset = {-0.1f * side, 0.42f};
  god.percent = 80;

  Node& picture = root.AddChild("spr");
  picture.SetLocalScale({side, 1});
  picture.SetActive(false);
  god.spr = &AddPicture(picture, "", Order::kGods, Shader::Unlit);
  auto& bob = picture.Add<FloatingObject>();
  bob.RANGE = 0.025f;
  bob.PERIOD = 0.4f;
  ParticleSystem& glitter = AddParticles(picture, "FX/spark", Color::Hex(0xfff3b0), Order::kGlows);
  Stream(glitter, 14);
  glitter.area = {0.18f, 0.22f};
  glitter.start_size = 0.055f;
  glitter.start_speed = 0.08f;
  glitter.lifetime = 0.8f;
  glitter.gravity = 0.15f;
}
