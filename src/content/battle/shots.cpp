/*
 * Builds the things that fly or strike in battle: enemy and spirit bullets from a table, sword
 * swings and bites, and the hero's spell and thrown weapon. RegisterBullets only stores builders
 * under resource paths; a builder does its work when it is handed a root. Each shot pairs a
 * component that decides what a hit does with one or two movers that carry it, plus a collider, a
 * picture and mostly a trail.
 */
#include "battle/animation/simple_animation.h"
#include "battle/effects/idle_motion.h"
#include "battle/projectiles/movers.h"
#include "battle/projectiles/skill_kinds.h"
#include "battle/weapons/spell_object.h"
#include "battle/weapons/thrown_weapon.h"
#include "content/battle/parts.h"
#include "platform/resources.h"

namespace {

enum class Flight { Lobbed, Straight };

struct Bullet {
  // Joined to "Skill-assets/", this gives both the path of the picture and the key of the
  // template.
  const char* name;
  Flight flight;
  /// World units a second.
  float speed;
  const char* sound;
  Color trail;
  /// Degrees a frame, for what tumbles in place of pointing along its way.
  float spin = 0;
};

constexpr Color kAir{1, 1, 1, 0.45f};

// Rows without a last value keep a spin of 0 and get no rotating component. At -9 degrees a frame,
// a stone takes 40 frames for a full turn.
constexpr Bullet kBullets[] = {
    {"arrow", Flight::Lobbed, 2.2f, "attack_arrow", kAir},
    {"spear", Flight::Lobbed, 1.9f, "attack_arrow", kAir},
    {"stone", Flight::Lobbed, 1.7f, "attack_arrow", kAir, -9},
    {"snowball", Flight::Lobbed, 1.7f, "attack_arrow", kAir, -9},
    {"web", Flight::Lobbed, 1.5f, "attack_arrow", kAir, -4},
    {"poisonball", Flight::Lobbed, 1.7f, "spell", Color::Hex(0x8fe03f, 0.7f)},
    {"needle", Flight::Straight, 2.4f, "attack_arrow", kAir},
    {"crystal", Flight::Straight, 2.2f, "spell", Color::Hex(0xff9ad5, 0.7f)},
    {"fireball", Flight::Straight, 2, "spell", Color::Hex(0xff8a30, 0.8f)},
    {"iceball", Flight::Straight, 2, "spell", Color::Hex(0xa8e4ff, 0.8f)},
    {"darkball", Flight::Straight, 1.9f, "spell", Color::Hex(0xa855e8, 0.8f)},
    {"spark", Flight::Straight, 2.4f, "spell", Color::Hex(0xffe548, 0.8f)},
    {"bubble", Flight::Straight, 1.9f, "spell", Color::Hex(0xa8e4ff, 0.4f), -1},
};

/// Draws a spirit's bullets together, after all others: they take another shader, and each change is a draw call.
class SpiritShotsLast : public Component {
 public:
  // Looked at on start and not while building, because AddSkill gives the picture the Unlit shader
  // and the spirit's shader can only be put in its place afterwards.
  void Start() override {
    auto& picture = *node()->Get<SpriteRenderer>();
    if (picture.material.shader == Shader::Spirit) picture.sorting_order = Order::kSpiritShots;
  }
};

void AddSpin(Node& picture, float degrees_a_frame) {
  auto& spin = picture.Add<SimpleRotate>();
  spin.interval = 0;
  spin._rotate = degrees_a_frame;
}

template <class Kind>
Kind& AddSkill(Node& root, std::string_view sprite) {
  Kind& skill = root.Add<Kind>();
  // The collider has no shape yet. Whoever calls this has to set a circle or a box.
  skill.col = &root.Add<Collider>();
  skill.spr_core = &AddPicture(root.AddChild("spr_core"), sprite, Order::kShots, Shader::Unlit);
  skill.spr_core->node()->template Add<SpiritShotsLast>();
  return skill;
}

void BuildBullet(Node& root, const Bullet& bullet) {
  const std::string sprite = std::string("Skill-assets/") + bullet.name;
  SkillObject* skill = nullptr;
  // The skill and the mover have to be of the same kind, so both are chosen in one branch. What
  // follows is common to the two flights and goes through the base pointer.
  if (bullet.flight == Flight::Lobbed) {
    skill = &AddSkill<Skill_CurvedRange>(root, sprite);
    auto& arc = root.Add<ProjectileCurved2D>();
    arc.speed = bullet.speed;
    // Its target runs towards it, and would pass under a shot that could only hit as it lands.
    arc.collisioningLife = 0.3f;
    arc.addY = 0.16f;
  } else {
    skill = &AddSkill<Skill_FlatRange>(root, sprite);
    root.Add<ProjectileFlat2D>().speed = bullet.speed;
  }
  skill->sfxClip = bullet.sound;
  skill->col->SetCircle(0.035f);
  if (bullet.spin != 0) AddSpin(*skill->spr_core->node(), bullet.spin);
  // The width follows the picture's height, so the sprite has to be loaded by now: one 0.1 high
  // gives a trail 0.06 wide. The trail sits on the root, so a tumbling picture does not swing it
  // about.
  AddTrail(root, bullet.trail, skill->spr_core->sprite()->size.y * 0.6f, 0.12f);
}

void BuildSwing(Node& root, const std::string& frames) {
  auto& swing = AddSkill<Skill_MeleeAttack>(root, "");
  swing.sfxClip = "attack_arrow";
  swing.autoHide = 0.25f;
  swing.col->SetBox({0.22f, 0.22f}, {0.06f, 0});
  // It mirrors itself to strike left, so the picture is turned to strike right.
  swing.willFlip = true;
  Node& picture = *swing.spr_core->node();
  picture.SetLocalPosition({0.06f, 0});
  picture.SetLocalScale({-0.85f, 0.85f});
  // Three equal frames fill the time until the swing hides, 0.25 / 3 or about 0.083 seconds each,
  // so a change of autoHide retimes the animation too.
  picture.Add<SimpleAnimationOneShot>().SetSprites(Frames(frames, 3), swing.autoHide / 3);
}

/// A hero's shots can hit from the moment that they leave his hand, since a boss stands right next to him.
ProjectileCurved2D* AddHeroArc(Node& root, float speed, float height) {
  auto& arc = root.Add<ProjectileCurved2D>();
  arc.speed = speed;
  arc.addY = height;
  arc.collisioningLife = -1;
  arc.willLook = false;
  return &arc;
}

}  // namespace

void RegisterBullets() {
  for (const Bullet& bullet : kBullets) {
    // The row may be captured by reference, since the table lives as long as the program.
    Resources::RegisterTemplate(std::string("Skill-assets/") + bullet.name,
                                [&bullet](Node& root) { BuildBullet(root, bullet); });
  }
  for (const std::string path : {"Skill-assets/slash", "Skill-assets/bite"}) {
    // The path is captured by value: it is a loop variable, and would be gone by the time the
    // builder runs.
    Resources::RegisterTemplate(path, [path](Node& root) { BuildSwing(root, path); });
  }
}

void BuildSkill(Node& root) { BuildSwing(root, "Skill-assets/slash"); }

void BuildSpellShot(Node& root) {
  auto& spell = root.Add<SpellObject>();
  root.Add<Collider>().SetCircle(0.07f);
  // Both movers sit on the same root, and the spell holds a pointer to each, so that one template
  // can serve for either flight.
  spell.method_curved = AddHeroArc(root, 2.3f, 0.18f);
  spell.method_flat = &root.Add<ProjectileFlat2D>();
  spell.method_flat->speed = 2.6f;
  spell.method_flat->willLook = false;

  Node& orb = AddAt(root, "spr", {}, 1.25f);
  spell.spr = &AddPicture(orb, "Spells/orb", Order::kShots, Shader::Unlit);
  AddSpin(orb, 14);
  AddPicture(AddAt(root, "core", {}, 0.45f), "FX/glow", Order::kShots, Shader::Additive);

  ParticleSystem& tail = AddParticles(root, "FX/dot", {}, Order::kTrails);
  // About 60 * 0.2 = 12 of these are alive at once, and 18 * 0.35, or some 6, of the glitter
  // below.
  Stream(tail, 60);
  tail.start_size = 0.075f;
  tail.start_speed = 0.12f;
  tail.variation = 0.25f;
  tail.lifetime = 0.2f;
  tail.fade_out = 0.9f;
  ParticleSystem& glitter = AddParticles(root, "FX/spark", {}, Order::kTrails);
  Stream(glitter, 18);
  glitter.start_size = 0.06f;
  glitter.start_speed = 0.35f;
  glitter.lifetime = 0.35f;
  spell.pss = {&tail, &glitter};
}

void BuildThrownCopy(Node& root) {
  auto& thrown = root.Add<ThrownWeapon>();
  root.Add<Collider>().SetCircle(0.05f);
  thrown.method_curved = AddHeroArc(root, 2.8f, 0.13f);
  Node& picture = AddAt(root, "spr", {}, 0.6f);
  thrown.spr = &AddPicture(picture, "", Order::kThrown);
  thrown.rotate = &picture.Add<SimpleRotate>();
  thrown.trail = &AddTrail(root, kAir, 0.04f, 0.15f);
  // Replaces the order that AddTrail sets, which would draw the trail over the fighters; this one
  // lies behind them.
  thrown.trail->sorting_order = Order::kGlows;
}
