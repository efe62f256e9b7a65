#pragma once

#include <string>
#include <vector>

#include "game/records/boons.h"

class ItemSlot;
class Spirit;
struct AttackData;

/// One species: an enemy, and the spirit that the player can summon of it.
struct Race {
  /// What the obstacles are built from.
  static const OrderedMap<UnitType, Race> abiotics;

  int id = 0;
  /// Names its sprites and its text.
  NullableText nick;
  /// Base stat points.
  int hp = 0, rgn = 0, tuf = 0, spd = 0, aspd = 0;
  int atk = 0, mag = 0, acc = 0, cri = 0;
  int def = 0, res = 0, eva = 0, crr = 0;
  /// The template under "Skill-assets/" that it shoots, if any, and whether that is physical ("p") or magical ("m").
  NullableText bullet, btype;
  bool fly = false;
  NullableText date;
  /// The first normal level in which it appears; worked out when the tables are read.
  int unlock = 0;
  int boss = 0;
  RECORD_FIELDS(id, nick, hp, rgn, tuf, spd, aspd, atk, mag, acc, cri, def, res, eva, crr, bullet, btype, fly, date,
                unlock, boss)

  const Sprite* GetIcon() const;
  /// Its one to four animation frames.
  std::vector<const Sprite*> GetSprites() const;
  std::string GetName() const;
  /// The part of a shooter's attack that its bullet carries.
  AttackData GetBulletStat(const AttackData& origin) const;

  /// World units a second.
  float SpeedForSpirit() const;
  /// A spirit's health as a multiple of its hero's.
  float HpRateForSpirit(int lv) const;
  ChoiceData ToChoiceDataAsSpirit() const { return {.type = ChoiceType::Spirit, .key = id}; }
  /// The stat levels that owning the spirit at level `lv` gives, one to a line.
  std::string ToStatStringAsSpirit(int lv) const;
  /// The stats of a living spirit, one to a line.
  std::string ToDescStringAsSpirit(const Spirit* spirit) const;
  void InitToSlotAsSpirit(ItemSlot* slot, int count) const;
};
