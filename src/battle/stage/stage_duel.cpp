/*
 * Runs a duel from the search for an opponent to the return of the boons set aside for it.
 * Co_Match leads: it stops the player's side, awaits an opponent, places him, swaps the player's
 * boons for fresh picks and raises the curtain. Until an opponent is found, `refund_` holds what
 * gives the entry back, and a failed search or a quit runs it. RestoreBoons later undoes what
 * TempBoonsForPVP did.
 */
#include "battle/fighters/hero.h"
#include "battle/fighters/spirit.h"
#include "battle/stage/opponent.h"
#include "battle/stage/stage.h"
#include "foundation/data_ex.h"
#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/services/network_mng.h"
#include "game/tables/def.h"
#include "meta/artifacts/artifact_slot.h"
#include "meta/boons/choice_panel.h"
#include "meta/gods/god_slot.h"
#include "meta/gods/goddess.h"
#include "meta/main_screen/main_scene_panel.h"
#include "meta/stages/pvp_start_panel.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

namespace {

/// Moves a boon or a list of them, so that nothing that still holds the old ones can count the new ones down.
template <class Boons>
void Transfer(Boons& from, Boons& to) {
  to = DataEx::DeepClone(from);
  from = {};
}

}  // namespace

Routine Stage::Co_Match() {
  hero->StopToRun();
  for (Spirit* spirit : spirits) spirit->StopToRun();
  UM::Scene<MainScenePanel>()->Refresh_Stage();

  oppo = co_await GetEnemy();
  if (!oppo) {
    FailMatch();
    co_return;
  }
  // From here the duel counts as begun, so neither FailMatch nor a quit gives anything back.
  refund_ = nullptr;
  PlaceOpponent();
  UM::Scene<MainScenePanel>()->Refresh_Stage();
  hero->StartToRun();
  co_await TempBoonsForPVP();
  RaiseCurtain();
  UM::Scene<MainScenePanel>()->pvpStartPanel->ShowAndHide(oppo->nick, oppo->mmr);
}

Task<std::optional<UserData>> Stage::GetEnemy() {
  const Fields form{{"mmr", std::to_string(User::data()->mmr)}};
  const WebRequest answer = co_await NetworkMng::FuncAsync("user-findMatch", true, form);
  std::optional<UserData> record = answer.IsSuccess() ? Opponent::Read(answer.body()) : std::nullopt;
  if (record) Opponent::TrimBoons(record->hero);
  co_return record;
}

void Stage::PlaceOpponent() {
  HeroData& record = oppo->hero;
  eGod->node()->SetActive(record.god && record.god->r > 0);
  // He is initialised before his spirits, which are handed him as their hero, and before his
  // position is read for the god.
  eHero->Init(&record);
  for (const auto& spirit : record.spirits) SpawnSpirit(spirit, true);
  eGod->node()->SetPosition({eHero->position().x + RandomEx::Random(0.0f, 1.0f), 0.1f});
  progress = 1;
}

void Stage::FailMatch() {
  ToastGroup::Alert(StringEx::L("MatchFailed"));
  RefundUnfoughtDuel();
  ReturnToNormal();
}

void Stage::RefundUnfoughtDuel() {
  if (!refund_) return;
  // Emptied before it is called, so that a second failure or a quit cannot refund twice.
  std::exchange(refund_, nullptr)();
  User::Save(false);
}

void Stage::OnApplicationQuit() { RefundUnfoughtDuel(); }

Routine Stage::TempBoonsForPVP() {
  HeroData& own = *hero->data;
  Transfer(own.god, own.god_temp);
  Transfer(own.artifact, own.art_temp);
  // The spirits' data must be set aside before RemoveSpirits below, which erases each one from
  // `own.spirits`.
  Transfer(own.spirits, own.spr_temp);
  Transfer(own.spellBoons, own.spell_temp);
  Transfer(own.thrownBoons, own.throw_temp);
  RemoveSpirits(false);
  UM::Scene<MainScenePanel>()->god_slots->Init();
  UM::Scene<MainScenePanel>()->artifact_slots->Init();
  god->Init();
  hero->RefreshStat();
  hero->RefreshSpell();
  hero->RefreshThrow();

  const Ref<ChoicePanel> window = UM::Get<ChoicePanel>();
  for (int pick = 0; pick < Def::Cnt_Boons_PVP; ++pick) {
    while (window->IsBusy()) co_await WaitEx::GetReal(0.05f);
    window->Show(true, pick, Def::Cnt_Boons_PVP);
  }
}

// Each kind is moved back only if something was set aside, and the move empties the store, so a
// second call changes nothing.
void Stage::RestoreBoons() {
  HeroData& own = *hero->data;
  if (own.god_temp && own.god_temp->r > 0) {
    Transfer(own.god_temp, own.god);
    god->Init();
    UM::Scene<MainScenePanel>()->god_slots->Init();
  }
  if (own.art_temp && own.art_temp->r > 0) {
    Transfer(own.art_temp, own.artifact);
    UM::Scene<MainScenePanel>()->artifact_slots->Init();
  }
  if (!own.spr_temp.empty()) {
    RemoveSpirits(false);
    Transfer(own.spr_temp, own.spirits);
    // They take their health from his, which must no longer be that of a duel.
    hero->RefreshStat();
    for (const auto& spirit : own.spirits) SpawnSpirit(spirit, false);
  }
  if (!own.spell_temp.empty()) {
    Transfer(own.spell_temp, own.spellBoons);
    hero->RefreshSpell();
  }
  if (!own.throw_temp.empty()) {
    Transfer(own.throw_temp, own.thrownBoons);
    hero->RefreshThrow();
  }
}

// Rating won or lost, by the opponent's standing: a player at 100 gets 5 or 0 against 120, 2 or -1
// against 100, and 1 or -2 against 80. `oppo` must be set.
int Stage::GetWinMMR(bool isWin) const {
  const int own = User::data()->mmr;
  if (oppo->mmr > own) return isWin ? 5 : 0;
  if (oppo->mmr == own) return isWin ? 2 : -1;
  return isWin ? 1 : -2;
}
