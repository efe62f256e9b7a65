/*
 * Turns a hero's record into a fighter: stats, worn sprites, spell, thrown weapon and the orbs
 * that stand for boons. Subclasses fill the collection buffs and then call RefreshStat here, which
 * combines them with the bought levels. A timer set up in Start counts the two weapons down, while
 * regeneration and knock-back run as routines begun by Init and by blows. Boons live in the
 * record, and the weapons are rebuilt from it whenever the list changes.
 */
#include "battle/fighters/hero_parent.h"

#include "battle/camera/camera_work.h"
#include "battle/stage/stage.h"
#include "battle/weapons/spell_object.h"
#include "battle/weapons/thrown_weapon.h"
#include "foundation/collection_ex.h"
#include "foundation/vector_ex.h"
#include "foundation/wait_ex.h"
#include "game/gm.h"
#include "game/tables/game_data.h"
#include "platform/particles.h"

namespace {

constexpr int kStartingLevel = 10;
constexpr int kBaseHealth = 500;
constexpr float kDuelHealthFactor = 5;

void ScatterOrbs(const std::vector<Ref<HeroBoonObj>>& orbs) {
  for (HeroBoonObj* orb : orbs) {
    orb->node()->SetLocalPosition(VectorEx::RandomVector2(0.12f));
    // Cleared after the move, or the trail would draw a streak from the old place to the new one.
    orb->trail->Clear();
  }
}

void ShowOrbs(const std::vector<Ref<HeroBoonObj>>& orbs, size_t count) {
  // Boons beyond the number of orbs still work but show no orb.
  for (size_t i = 0; i < orbs.size(); ++i) orbs[i]->node()->SetActive(i < count);
}

}  // namespace

void HeroParent::Awake() {
  boons_spell = tr_boons_spell->GetAllInChildren<HeroBoonObj>();
  boons_throw = tr_boons_throw->GetAllInChildren<HeroBoonObj>();
}

void HeroParent::Start() {
  GM::AddTimer(Stage::kTick, Guard([this] {
                 // The timer starts with the component, which can be before a record is there.
                 if (!data) return;
                 UpdateSpell_01s();
                 UpdateThrown_01s();
               }));
}

void HeroParent::Init(bool isEnemy) {
  Unit::Init(UnitType::Hero, isEnemy);
  ScatterOrbs(boons_spell);
  ScatterOrbs(boons_throw);
  Refresh();
  // Needs the stats from Refresh just above, as it fills him up to the new maximum.
  AddHP(stat.hp, false);
  RefreshSpell();
  RefreshThrow();
  // The first cast comes only after one whole cooldown.
  spell->cool_remain = spell->cooldown;
  // Init runs again for later stages; without the stop, two loops would regenerate side by side.
  co_regen.Stop();
  co_regen = StartRoutine(Co_Regen());
  StartToRun();
}

void HeroParent::Refresh() {
  RefreshStat();
  RefreshSkin();
}

// Levels are added up before they are converted to real stats, and buffs are applied last, so they
// also act on the flat health and the duel factor. If the levels give 300 health, he has 800
// before buffs, or 4000 in a duel.
void HeroParent::RefreshStat() {
  const BasicStatLevel bought = BasicStatLevel(kStartingLevel) + data->stat_soul + data->stat_rune;
  stat = (bought + stat_god + stat_art + stat_spirit).ToRealStat();
  stat.hp += kBaseHealth;
  if (Stage::inst()->mode == StageMode::pvp) stat.hp *= kDuelHealthFactor;
  stat.spd = DefSpeed;
  for (const BuffData* buff : {&buff_equip, &buff_god, &buff_art}) stat.AddBuff(*buff);
  if (data->god) stat.AddBuff(data->god->GetEquipEffect());
  if (data->artifact) stat.AddBuff(data->artifact->GetEquipEffect());
  // A lower maximum trims his health, for example from 900 to 700; a higher one does not heal him.
  hp_cur = std::min(hp_cur, stat.hp);
}

BigNumber HeroParent::GetPower() const {
  const auto& [atk, mag, acc, cri] = stat.of;
  const auto& [def, res, eva, crr] = stat.df;
  // Health is weighed down and regeneration up: 500 health counts 50, and 1 regeneration counts 5.
  // The speeds do not count.
  return stat.hp / 10.0f + stat.rgn / 0.2f + stat.tuf + atk + mag + acc + cri + def + res + eva + crr;
}

const Sprite* HeroParent::WornSprite(EquipType slot) const {
  const auto& designs = GameData::meta().EquipTable(slot);
  const EquipMeta* design = designs.Find(data->equip_now.at(static_cast<size_t>(slot)));
  return (design ? *design : designs.at(0)).GetIcon(slot);
}

void HeroParent::RefreshSkin() {
  sr_weapon->SetSprite(WornSprite(EquipType::Weapon));
  sr_sub->SetSprite(WornSprite(EquipType::Sub));
  sr_helm->SetSprite(WornSprite(EquipType::Helm));
  sr_armor->SetSprite(WornSprite(EquipType::Armor));
  thrown->spr->SetSprite(WornSprite(EquipType::Throw));
}

void HeroParent::RefreshSpell() {
  // Starts from the bare spell, so that boons applied earlier do not count twice. The colour has
  // to be settled before the orbs copy it.
  spell->Init();
  for (const auto& boon : data->spellBoons) spell->Apply(*boon);
  spell->RefreshColor();
  ShowOrbs(boons_spell, data->spellBoons.size());
  for (HeroBoonObj* orb : boons_spell) {
    orb->spr->SetColor(spell->spr->color());
    orb->trail->start_color = spell->spr->color();
  }
}

void HeroParent::RefreshThrow() {
  thrown->Init();
  for (const auto& boon : data->thrownBoons) thrown->Apply(*boon);
  ShowOrbs(boons_throw, data->thrownBoons.size());
}

void HeroParent::AddSpellBoon(std::shared_ptr<SpellBoonData> boon) {
  auto& boons = data->spellBoons;
  const int same = CollectionEx::FindIndex(boons, [&](const auto& active) { return active->t == boon->t; });
  if (boon->t != SpellBoonType::Enhance && same >= 0) boons.erase(boons.begin() + same);
  boons.push_back(std::move(boon));
  RefreshSpell();
}

void HeroParent::AddThrownBoon(std::shared_ptr<ChoiceData> boon) {
  data->thrownBoons.push_back(std::move(boon));
  RefreshThrow();
}

bool HeroParent::CanShoot() const { return IsActive() && !isStun && !Stage::inst()->IsAwaitingOpponent(); }

void HeroParent::UpdateSpell_01s() {
  // While he is stunned or waiting for an opponent the cooldown pauses; it is not reset.
  if (CanShoot()) spell->CountDown(Stage::kTick);
}

void HeroParent::UpdateThrown_01s() {
  if (CanShoot()) thrown->CountDown(Stage::kTick);
}

void HeroParent::RegenHP() {
  // The cooldown is a whole number of frames; the margin keeps rounding from adding one.
  const bool is_cooling = Time::real_now() - dt_regen < RegenCooldown - Time::kFrame / 2;
  if (is_cooling || didDied || hp_cur >= stat.hp) return;
  // Set only when he really heals, so a refused call does not prolong the cooldown. Every caller
  // shares this time, and extra calls beside the routine cannot heal faster than the cooldown
  // allows.
  dt_regen = Time::real_now();
  AddHP(stat.rgn, false);
  ps_heal->Emit(9);
}

Routine HeroParent::Co_Regen() {
  while (true) {
    co_await WaitEx::GetWait(RegenCooldown);
    RegenHP();
  }
}

void HeroParent::KnockBack(float ratio) {
  // If the old routine is cut off during its stun, isStun stays true until the new one clears it
  // at its end.
  co_impulse.Stop();
  co_impulse = StartRoutine(Co_Impulse(ratio));
  CameraWork::inst()->PanShake(0.25f, 0.5f);
}

Routine HeroParent::Co_Impulse(float ratio) {
  const float reeling = HopBack(ratio, 0);
  co_await WaitEx::GetWait(0.2f);
  // The stun begins 0.2 seconds into the hop, so the weapons still count down until then.
  isStun = true;
  co_await WaitEx::GetWait(reeling);
  isStun = false;
  StartToRun();
}
