/*
 * Sets stages up and runs their clock. `Start` hooks into the game's setup, `Init` puts the
 * player's spirits out and enters the normal stage, and from then on `Timer01` steps the
 * countdown. Every change of stage goes through `SetMode`, which ends what was running, resets the
 * tallies, clears the field and places the player's side anew. The tick brings the boss or calls
 * `Result` when time runs out, and keeps `progress` current.
 */
#include "battle/stage/stage.h"

#include <cmath>
#include <limits>

#include "battle/camera/camera_work.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/item_object.h"
#include "battle/fighters/spirit.h"
#include "battle/weapons/spell_object.h"
#include "battle/weapons/thrown_weapon.h"
#include "foundation/number_ex.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "meta/gods/goddess.h"
#include "platform/tween.h"
#include "platform/widgets.h"

namespace {

const StageMeta& BiomeOf(StageMode mode, const StageDatas& level) {
  constexpr int kTicketBiomes = 2;
  const auto& biomes = StageMeta::stages;
  if (mode == StageMode::Normal) return *level.s;
  if (const StageMeta* own = biomes.Find(EnumEx::Name(mode))) return *own;
  // A mode without a biome of its own gets a random one, leaving out the first two in the table.
  return std::next(biomes.begin(), RandomEx::Random(kTicketBiomes, static_cast<int>(biomes.size())))->second;
}

void ResetCamera(StageMode mode) {
  CameraWork& camera = *CameraWork::inst();
  camera.SetPos(-3.5f, -0.2f, 0);
  camera.SetZoomToStarting();
  camera.zero = {mode == StageMode::rune ? 0.6f : mode == StageMode::pvp ? 0.3f : 0.75f, 0.1f, 0};
}

void PutAway(Node* node) {
  // A tween left running would go on changing the node after the pool hands it out again.
  Tweens::Kill(node);
  node->SetActive(false);
}

void Discard(Node* node) {
  // Destruction may wait until the end of the frame, so hiding takes the node out of play at once.
  node->SetActive(false);
  node->Destroy();
}

template <class T>
void PutAway(const std::vector<Ref<T>>& pool) {
  for (const T* member : pool) PutAway(member->node());
}

}  // namespace

const OrderedMap<StageMode, Stage::ModeTraits> Stage::modeSheet = {
    {StageMode::Normal, {.no_level_choice = false, .takes_ticket = false}},
    {StageMode::gold, {.no_level_choice = false, .takes_ticket = true}},
    {StageMode::soul, {.no_level_choice = false, .takes_ticket = true}},
    {StageMode::rune, {.no_level_choice = true, .takes_ticket = true}},
    {StageMode::pvp, {.no_level_choice = true, .takes_ticket = false}},
};

void Stage::Awake() {
  instance_ = this;
  enemy_template = ResourcesStore::LoadTemplate("Prefabs/enemy");
}

void Stage::Start() {
  // Keeps the countdown from running out before the first stage sets its own time.
  time = timeMax = std::numeric_limits<float>::max();
  // The windows work his stats out as they set up, which is before the fight does.
  GM::inst()->beforeInit.Add(this, [this] { hero->data = &User::data()->hero; });
  GM::inst()->onInit2.Add(this, [this] { Init(); });
}

void Stage::Init() {
  // Needs `hero->data`, which the `beforeInit` handler has set by now.
  hero->RefreshStat();
  // Spirits come before the stage is entered, since `PlacePlayerSide` lines up those that are
  // already out.
  for (const auto& spirit : hero->data->spirits) SpawnSpirit(spirit, false);
  god->Init();
  ReturnToNormal();
  GM::AddTimer(kTick, Guard([this] { Timer01(); }));
}

void Stage::Enter(StageMode mode, int level, Action refund) {
  // Must come first: the next lines replace both the stored refund and the mode that tells whether
  // a duel is still waiting.
  RefundUnfoughtDuel();
  refund_ = mode == StageMode::pvp ? std::move(refund) : nullptr;
  SetMode(mode, level);
}

// Entry 0 of `stageCur` belongs to the normal mode.
void Stage::ReturnToNormal() { SetMode(StageMode::Normal, User::data()->stageCur.at(0)); }

void Stage::SetMode(StageMode mode, int level) {
  data = StageMeta::GetNormalMeta(level);
  // The old result and the old search for an opponent stop here, before the new mode is set, so
  // that neither goes on into the new stage.
  EndResult();
  co_match_.Stop();
  this->mode = mode;
  this->level = level;
  // Each mode remembers its own level.
  User::data()->stageCur.at(static_cast<size_t>(mode)) = level;
  lvFactor = GetPower(level);
  stageMeta = &BiomeOf(mode, data);

  ClearField();
  rcd_gold = 0;
  rcd_soul = rcd_damage = 0;
  progress = 0;
  progressMax = 1;
  time = timeMax = mode == StageMode::Normal ? TimeNormal : mode == StageMode::rune ? TimeRune : TimeETC;

  ResetCamera(mode);
  RestoreBoons();
  PlacePlayerSide();
  StartSpawners();
  DressWorld();
  // A duel leaves the curtain down for now and hands over to the routine that looks for an
  // opponent.
  if (mode == StageMode::pvp) {
    co_match_ = StartRoutine(Co_Match());
  } else {
    RaiseCurtain();
  }
}

void Stage::ClearField() {
  boss = nullptr;
  PutAway(enemies);
  PutAway(items);
  PutAway(throwing);
  PutAway(spells);
  for (Node* bullet : tr_bullets->children()) Discard(bullet);

  RemoveSpirits(true);
  // A fading spirit still trades blows, and must not carry a lost duel on into the next stage.
  for (const Spirit* spirit : tr_obejcts->GetAllInChildren<Spirit>()) {
    if (spirit->didDied) Discard(spirit->node());
  }
  PutAway(eHero->node());
  PutAway(eGod->node());
  eHero->data = nullptr;
  oppo.reset();
}

void Stage::PlacePlayerSide() {
  // Comes before the loop, which places the spirits up to 0.6 units behind the hero.
  hero->Init();
  god->node()->SetPosition({-RandomEx::Random(0.0f, 1.0f), 0.1f});
  for (Spirit* spirit : spirits) {
    Tweens::Kill(spirit->node());
    // A push or a stun from the last stage would otherwise go on acting on the spirit in its new
    // place.
    spirit->co_impulse.Stop();
    spirit->co_stun.Stop();
    spirit->node()->SetPosition({hero->position().x - RandomEx::Random(0.0f, 0.6f), 0});
    spirit->StartToRun();
  }
}

void Stage::Timer01() {
  time -= kTick;
  if (time <= 0) {
    time = 0;
    if (mode == StageMode::Normal && !boss) {
      SpawnEnemy(4, 0, UnitType::Boss);
      // If no enemy was free to become the boss, `boss` stays null and the time stays at 0, so the
      // next tick tries again.
      if (boss) time = timeMax = TimeBoss;
    } else {
      const bool counts_chests = mode == StageMode::soul || mode == StageMode::gold;
      // Time running out wins the rune stage. A chest stage is won only with every chest broken,
      // and a boss fight or a duel is lost. Later ticks may call this again, which `Result`
      // ignores once the stage is decided.
      Result(mode == StageMode::rune || (counts_chests && progress >= 1));
    }
  }

  if (boss) {
    progress = boss->HealthFraction();
  } else if (mode == StageMode::pvp) {
    // Against a boss or an opponent `progress` is only shown; falling health does not decide the
    // stage here.
    if (oppo) progress = eHero->HealthFraction();
  } else if (progress >= 1) {
    Result(true);
  }
}

// Adds as doubles, because a sum of two ints may overflow.
void Stage::RecordGold(int val) { rcd_gold = NumberEx::ToInt(static_cast<double>(rcd_gold) + val); }

void Stage::EarnSoul(BigNumber soul) {
  User::AddResourceBig(Resource::kSoul, soul);
  RecordSoul(soul);
}

void Stage::EarnGold(int gold) {
  User::AddResource(Resource::kGold, gold);
  RecordGold(gold);
}

std::string Stage::GetStageName() const {
  // The result is rich text, so the nick is escaped to keep tags in it from taking effect.
  if (oppo) return Format("{0} ({1}pt)", RichText::Escape(oppo->nick), oppo->mmr);
  if (!stageMeta) return "";
  const std::string biome = StringEx::L("stage_", stageMeta->key);
  // Levels count from 0 but are shown from 1. Widening before the addition keeps the highest int
  // from overflowing.
  return modeSheet.at(mode).no_level_choice ? biome : Format("#{0:n0} ({1})", int64_t{level} + 1, biome);
}

float Stage::GetPower(int stage) {
  // The integer division makes `row` step up once every `StageUnit` levels, so strength jumps
  // there on top of its steady growth. Level 0 gives 1 * 1 * 0.21 = 0.21.
  const int row = stage / StageMeta::StageUnit;
  const float power =
      std::pow(1 + 0.26f * static_cast<float>(row), 1.51f) * (1 + 0.11f * static_cast<float>(stage)) * 0.21f;
  Debug::Log(Format("<color=cyan>{0} Power: {1}</color>", int64_t{stage} + 1, BigNumber(power * 10).ToStringForSave()));
  return power;
}

std::pair<BigNumber, int> Stage::ResourcePerMinute(int level) {
  // Each level adds 5 percent to a base of 11. At level 0 the minute brings 11 * 2 * 60 * 0.78,
  // about 1030 soul; the gold is 6 at every level.
  const BigNumber per_kill = NumberEx::IncreasedPercent(11, NumberEx::ToInt(level * 5.0));
  return {per_kill * 2.0f * 60.0f * 0.78f, 6};
}
