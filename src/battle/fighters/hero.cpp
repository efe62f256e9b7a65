/*
 * Connects the player's hero to the main screen, the collection windows and the stage. Most
 * overrides do the shared work in HeroParent and add what only the player has: a health bar, a
 * power display, toasts for expired boons and the stage's result. Melee is settled here too, when
 * his collider meets a foe.
 */
#include "battle/fighters/hero.h"

#include "battle/fighters/spirit.h"
#include "battle/indicators/hp_bars.h"
#include "battle/slots/spell_slot.h"
#include "battle/slots/thrown_slot.h"
#include "battle/stage/stage.h"
#include "battle/weapons/thrown_weapon.h"
#include "foundation/string_ex.h"
#include "foundation/wait_ex.h"
#include "game/player/user.h"
#include "meta/artifacts/artifacts_panel.h"
#include "meta/equipment/equip_panel.h"
#include "meta/gods/gods_panel.h"
#include "meta/main_screen/main_scene_panel.h"
#include "meta/spirits/spirits_panel.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

namespace {

/// Counts every boon down and drops the first that has run out, if any: one at a time, so that each has its toast.
template <class Boon, class NameOf>
bool DropExpired(std::vector<std::shared_ptr<Boon>>& boons, NameOf name_of) {
  for (const auto& boon : boons) boon->r -= Stage::kTick;
  const auto expired = std::find_if(boons.begin(), boons.end(), [](const auto& boon) { return boon->r < 0; });
  if (expired == boons.end()) return false;
  ToastGroup::Show(std::invoke(name_of, **expired) + " " + StringEx::L("Expired"));
  boons.erase(expired);
  return true;
}

}  // namespace

void Hero::Awake() {
  // Other components fetch the hero through inst() in their Start, so it has to be set as early as
  // Awake.
  instance_ = this;
  HeroParent::Awake();
}

void Hero::Init() {
  node()->SetPosition({});
  // Negative throws him left, back the way he came; his rival in a duel has the opposite sign.
  KNOCKBACK_DIR = -0.23f;
  HeroParent::Init(false);
}

void Hero::AddHP(BigNumber val, bool isCri) {
  HeroParent::AddHP(val, isCri);
  RefreshHealthBar();
}

void Hero::RefreshHealthBar() const { UM::Scene<MainScenePanel>()->hpBar->FillAmount(HealthFraction()); }

void Hero::Die() {
  HeroParent::Die();
  Stage::inst()->Result(false);
}

// Copies the windows' sums first, because HeroParent::RefreshStat builds the stats from these
// fields. The sums are taken as they stand, so a change in a collection must be totalled by its
// window before this call. The spirits follow last, when his own stats are complete.
void Hero::RefreshStat() {
  const GodsPanel& gods = *UM::Get<GodsPanel>();
  const ArtifactsPanel& artifacts = *UM::Get<ArtifactsPanel>();
  buff_equip = UM::Get<EquipPanel>()->sumBuff;
  buff_god = gods.sumBuff;
  stat_god = gods.sumStat;
  buff_art = artifacts.sumBuff;
  stat_art = artifacts.sumStat;
  stat_spirit = UM::Get<SpiritsPanel>()->sumStat;
  HeroParent::RefreshStat();

  UM::Scene<MainScenePanel>()->Refresh_Power(GetPower());
  for (Spirit* spirit : Stage::inst()->spirits) spirit->RefreshStat();
}

void Hero::RefreshSpell() {
  HeroParent::RefreshSpell();
  UM::Scene<MainScenePanel>()->skill_slot->Init();
}

void Hero::RefreshThrow() {
  HeroParent::RefreshThrow();
  UM::Scene<MainScenePanel>()->thrown_slot->Init();
}

void Hero::UpdateSpell_01s() {
  // The spell is rebuilt before the base counts down, so a cast on this tick no longer has the
  // expired boon.
  if (DropExpired(data->spellBoons, &SpellBoonData::ToStringName)) RefreshSpell();
  HeroParent::UpdateSpell_01s();
}

void Hero::UpdateThrown_01s() {
  if (DropExpired(data->thrownBoons, &ThrownWeapon::ToStringNameFromChoice)) RefreshThrow();
  HeroParent::UpdateThrown_01s();
}

void Hero::RegenHP() {
  ++cnt_regen;
  HeroParent::RegenHP();
}

// Checks for the item every 3 seconds, so a purchase during a stage takes effect without
// restarting the routine.
Routine Hero::Co_Regen() {
  while (!User::data()->rcd_int.contains(kAutoRegenItem)) co_await WaitEx::GetWait(3);
  co_await HeroParent::Co_Regen();
}

void Hero::OnTriggerEnter(Collider& other) {
  Unit* foe = FighterOf(other, TagOpponent);
  if (!foe) return;
  // The knock-back leaves a stun as it is, and death ends it: so a foe that this blow kills still strikes back.
  foe->KnockBack(ToughnessOver(*foe));
  foe->GetAttack(stat.of);
  if (!foe->go_stun->active_self()) GetAttack(foe->stat.of);
  // A foe killed by this blow does not throw him back, so he runs on through it.
  if (foe->hp_cur > 0) KnockBack(foe->ToughnessOver(*this));
  ShowClash(*foe, 11);
}
