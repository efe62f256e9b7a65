/*
 * Times and fires the volleys of a hero's weapon and resolves the hits of its shots. CountDown
 * calls Shot, whose routine calls the subclass's Launch for each shot; TakeOff then readies the
 * pooled object. A hit goes through Strike to the subclass's AffectToUnit.
 */
#include "battle/weapons/hero_weapon.h"

#include "battle/camera/camera_work.h"
#include "battle/fighters/hero_parent.h"
#include "battle/stage/stage.h"
#include "foundation/string_ex.h"
#include "foundation/wait_ex.h"
#include "game/device/sfx.h"
#include "game/device/vibration.h"
#include "platform/tween.h"

void HeroWeapon::Init() {
  isEnemy = hero->isEnemy;
  TagOpponent = isEnemy ? Unit::PlayerTag : Unit::EnemyTag;
  ehc_count = ehc_cool = ehc_power = 0;
  RefreshCooltime();
}

// With a base of 4 seconds, one boon gives 2, three give 1, and from seven on it stays at 0.5.
void HeroWeapon::RefreshCooltime() { cooldown = std::max(0.5f, traits_.cooldown / static_cast<float>(ehc_cool + 1)); }

void HeroWeapon::CountDown(float seconds) {
  cool_remain -= seconds;
  if (cool_remain <= 0) Shot();
}

void HeroWeapon::Shot() {
  Vibration::Vibrate(traits_.vibration_ms);
  // Run by the hero, since the weapon's own node may be hidden.
  hero->StartRoutine(Co_Volley());
}

Routine HeroWeapon::Co_Volley() {
  cool_remain = cooldown;
  // The count and his position are read again for each shot, so a boon gained or ground covered
  // during the volley counts.
  for (int i = 0; i < GetCount(); ++i) {
    SFX::Play(traits_.sound);
    Launch(hero->position().x + Ahead(0.2f));
    co_await WaitEx::GetWait(traits_.interval);
  }
}

void HeroWeapon::TakeOff(const HeroWeapon& source, Vec2 start) {
  hero = source.hero;
  isEnemy = source.isEnemy;
  TagOpponent = source.TagOpponent;
  // Copied, so boons that the weapon gains later leave a shot in flight as it was.
  ehc_count = source.ehc_count;
  ehc_cool = source.ehc_cool;
  ehc_power = source.ehc_power;
  node()->SetPosition(start);
  node()->SetLocalRotation(0);
  node()->SetActive(true);
}

// Each boon adds half of the base: three make 2.5 times.
AttackData HeroWeapon::PoweredAttack() const { return hero->stat.of * (static_cast<float>(ehc_power) * 0.5f + 1); }

bool HeroWeapon::Strike(Collider& other, SpellElement sparks) {
  Unit* foe = Unit::FighterOf(other, TagOpponent);
  if (!foe) return false;
  AffectToUnit(foe);
  CameraWork::inst()->ZoomShake(0.03f, 0.01f);
  Stage::inst()->EmitHit(sparks, other.ClosestPoint(node()->position()), 10);
  return true;
}

std::string HeroWeapon::ToStringDesc() const {
  std::string lines;
  Describe(lines, "Count", GetCount() - 1);
  Describe(lines, "Cooltime Reduce", ehc_cool);
  Describe(lines, "Power", ehc_power);
  return lines;
}

void HeroWeapon::Describe(std::string& lines, std::string_view key, int pluses) {
  if (pluses == 0) return;
  if (!lines.empty()) lines += '\n';
  lines += StringEx::L(key) + ": " + std::string(pluses, '+');
}

// A pooled node is shown again later, and an unfinished tween would then act on the new shot.
void HeroWeapon::OnDisable() { Tweens::Kill(node()); }
