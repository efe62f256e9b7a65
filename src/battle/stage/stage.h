#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/stage/stage_meta.h"
#include "foundation/big_number.h"
#include "game/records/user_data.h"
#include "platform/node.h"

class BackgroundProps;
class Enemy;
class Goddess;
class Grounds;
class Hero;
class HeroEnemy;
class ItemObject;
class Light2D;
class ParticleSystem;
class SkillObject;
class SpellObject;
class Spirit;
class ThrownWeapon;
enum class ItemType;
struct Template;

/// Runs the fight: enters a mode at a level, fills the field, counts the time down, decides and pays the result, and
/// returns to the normal stage.
class Stage : public Component {
 public:
  struct ModeTraits {
    bool no_level_choice, takes_ticket;
  };

  static const OrderedMap<StageMode, ModeTraits> modeSheet;
  /// Seconds: until the boss comes, against him, in the rune stage, and in every other.
  static constexpr float TimeNormal = 60, TimeBoss = 60, TimeRune = 25, TimeETC = 50;
  /// Seconds of game time between two steps of every countdown.
  static constexpr float kTick = 0.1f;
  /// Enemies are added only while at most this many are out.
  static constexpr int Max_Enemy = 28;

  /// Null outside the main scene.
  static Ref<Stage> inst() { return instance_; }

  // Set by the scene. A member of a pool is free while its node is hidden; when none is, that spawn or shot is skipped.

  Ref<Hero> hero;
  Ref<HeroEnemy> eHero;
  Ref<Goddess> god, eGod;
  std::vector<Ref<Enemy>> enemies;
  std::vector<Ref<ItemObject>> items;
  std::vector<Ref<ThrownWeapon>> throwing;
  std::vector<Ref<SpellObject>> spells;
  std::vector<Ref<SkillObject>> skills;
  /// A hidden spare, outside the pool, for `SpawnRune`.
  Ref<Enemy> rune;
  Ref<BackgroundProps> bg_distant, bg_close, bg_closer;
  Ref<Grounds> bg_ground;
  /// The parents of the spirits and of the bullets in flight.
  Ref<Node> tr_obejcts, tr_bullets;
  Ref<Light2D> globalLight;
  /// The sparks of a hit, by `SpellElement`; the first also serves blows, bullets and thrown weapons.
  std::vector<Ref<ParticleSystem>> pss_attack;

  StageMode mode = StageMode::Normal;
  /// From 0.
  int level = 0;
  StageDatas data;
  /// The biome that is shown.
  const StageMeta* stageMeta = nullptr;
  /// Scales every stat of every enemy.
  float lvFactor = 0;
  /// Seconds left, and the length of the countdown.
  float time = 0, timeMax = 0;
  /// The share of chests broken, or the health of the boss or the opponent.
  float progress = 0, progressMax = 1;
  /// From his arrival until the next stage, dead or alive.
  Ref<Enemy> boss;
  std::vector<Ref<Spirit>> spirits, eSpirits;
  /// The other player's record, once he stands on the field.
  std::optional<UserData> oppo;
  /// Earned in this stage, and dealt to the meteor.
  int rcd_gold = 0;
  BigNumber rcd_soul, rcd_damage;
  const Template* enemy_template = nullptr;
  RoutineHandle co_spawnEnemy, co_spawnItem, co_result;
  /// The stage is decided and plays its last two seconds.
  bool isResulting = false;

  /// How the windows enter a stage, whatever is going on: a pending result keeps what it earned, but is not shown, and
  /// its slow motion ends. `refund` gives the price back, and is called if a duel never gets its opponent.
  void Enter(StageMode mode, int level, Action refund = {});
  /// Clears the field and sets a stage up. A duel goes on setting up once its opponent is found.
  void SetMode(StageMode mode, int level);
  /// Ends the stage, unless it is already decided. All that it earned is in the record, and saved, at once.
  void Result(bool isWin);
  void RecordSoul(BigNumber val) { rcd_soul += val; }
  void RecordGold(int val);
  /// Pay the player, and record it for the result.
  void EarnSoul(BigNumber soul);
  void EarnGold(int gold);

  /// Rich text; empty before the first stage.
  std::string GetStageName() const;
  /// The strength of a level's enemies.
  static float GetPower(int stage);
  /// The soul and the gold that a minute at a level brings.
  static std::pair<BigNumber, int> ResourcePerMinute(int level);

  /// `x` counts from the hero.
  void SpawnEnemy(float x, float y, UnitType type);
  void SpawnRune(float x, float y);
  /// Null when the pool is empty.
  ItemObject* SpawnItem(float x, ItemType type);
  /// Where the next enemy may appear, counted from the hero.
  static Vec2 RandomEnemyPosition();
  /// Throws sparks of an element.
  void EmitHit(SpellElement element, Vec2 at, int count);

  /// Puts a spirit of that side's record on the field, unless the tables lack its species.
  void SpawnSpirit(std::shared_ptr<SpiritData> data, bool isEnemy);
  /// Takes a spirit out of that side's record and off the field.
  void RemoveSpirit(std::shared_ptr<SpiritData> data, bool isEnemy);
  /// Null when none is alive.
  Enemy* GetNearestEnemy(Vec2 pos) const;

  /// A duel was entered, and its opponent is not there yet.
  bool IsAwaitingOpponent() const { return mode == StageMode::pvp && !oppo; }
  /// The change of the player's rating after the running duel.
  int GetWinMMR(bool isWin) const;

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

 private:
  class RewardSlots;

  void Init();
  void Timer01();
  void ReturnToNormal();
  void ClearField();
  void PlacePlayerSide();
  void StartSpawners();
  void DressWorld();
  void RaiseCurtain();
  void Place(Enemy& enemy, float x, float y, UnitType type);
  Routine Co_SpawnEnemies();
  Routine Co_SpawnItems();

  std::string DescribeResult() const;
  /// Both add what they paid to `slots`. The second tells whether the level was a new best.
  void PayModeRewards(bool isWin, RewardSlots& slots);
  bool RecordBest(RewardSlots& slots);
  /// By how many levels a win moves this mode on.
  int LevelStep() const;
  Routine Co_Result(bool isWin);
  void EndResult();

  void RemoveSpirits(bool isEnemy);

  Routine Co_Match();
  Task<std::optional<UserData>> GetEnemy();
  void PlaceOpponent();
  void FailMatch();
  void RefundUnfoughtDuel();
  Routine TempBoonsForPVP();
  void RestoreBoons();

  static inline Ref<Stage> instance_;
  RoutineHandle co_match_;
  Action refund_;
};

/// The first member of a pool whose node is hidden; null when all are in use.
template <class T>
T* FirstHidden(const std::vector<Ref<T>>& pool) {
  for (T* member : pool) {
    if (!member->node()->active_self()) return member;
  }
  return nullptr;
}
