#pragma once

// The enumerations that the saved record and the tables are indexed by. Their values are saved, and their names
// (`EnumEx::Name`) are keys of texts and pictures, so neither may change.

enum class StageMode { Normal, soul, gold, rune, pvp };

enum class EquipType { Weapon, Throw, Sub, Helm, Armor, Neck, Ring };

/// Up to `Boss` they are living fighters; the rest are obstacles.
enum class UnitType { Hero, Spirit, Zako0, Zako1, Boss, Rock, Gold, Soul, Trap, Meteo };

enum class ChoiceType { Gold, Soul, Spirit, God, Artifact, Spell, Throw, Health };

enum class SpellBoonType { Method, Element, Enhance };
enum class SpellMethod { Curved, Flat, Fall };
enum class SpellElement { None, Fire, Ice, Poison, Elec, Dark };
enum class SpellEnhance { Power, Count, Cool };

enum class ThrownEnhance { Power, Count, Cool, Penetration };
