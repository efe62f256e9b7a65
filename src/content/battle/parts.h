#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/particles.h"

class Goddess;
class HeroParent;
class Stage;

/// The sorting orders of the world, from the back to the front. Neighbours share an atlas where they can, since every
/// change of atlas is a draw call. Spirits choose -1 or 11 for themselves.
namespace Order {
enum : int {
  kBackdrop = -20,
  kClouds,
  kDistantProps,
  kCloseProps,
  kCloserProps,
  kGround,
  kGroundGlow,
  kShadows,
  kGlows,
  kGods,
  kPickups = 0,
  kMonsters,
  /// Bosses and the dying, who take the costlier shader.
  kShadedMonsters,
  kHeroes,
  kThrown,
  kBars = 12,
  kTrails,
  kShots,
  kSparks,
  kSpiritShots,
};
}

// Small pieces. Lengths are world units, and the ground line is at y 0.

/// Gives `node` a picture; without a path, one that the game sets.
SpriteRenderer& AddPicture(Node& node, std::string_view sprite, int order, Shader shader = Shader::Lit);
/// A child at a place.
Node& AddAt(Node& parent, std::string name, Vec2 place, float scale = 1);
/// Unlit, and silent until it is told to emit or given a `Stream`.
ParticleSystem& AddParticles(Node& node, std::string_view sprite, Color color, int order = Order::kSparks);
/// Emits `rate` particles a second for as long as it is shown.
void Stream(ParticleSystem& particles, float rate);
TrailRenderer& AddTrail(Node& node, Color color, float width, float seconds);
/// The sprites `prefix` + 0, 1 and so on.
std::vector<const Sprite*> Frames(std::string_view prefix, int count);

// What the battlefield is put together from.

void BuildScenery(Node& scene, Stage& stage, Node& camera);
void BuildHero(Node& root, HeroParent& hero, bool faces_left);
void BuildGod(Node& root, Goddess& god, bool faces_left);
void BuildEnemy(Node& root);
void BuildSpirit(Node& root);
void BuildPickup(Node& root);
void BuildSpellShot(Node& root);
void BuildThrownCopy(Node& root);
/// A sword swing.
void BuildSkill(Node& root);
void BuildHitSparks(Node& parent, Stage& stage);
void RegisterBullets();
void RegisterStatusEffects();
