// A stored record is refused, or else the game can fight with it, show it in every window, and save it.

#include "battle/fighters/hero.h"
#include "battle/fighters/spirit.h"
#include "battle/stage/stage.h"
#include "meta/artifacts/artifact_slot.h"
#include "meta/gods/god_slot.h"
#include "meta/gods/goddess.h"
#include "meta/main_screen/main_scene_panel.h"
#include "tools/fuzz/harness.h"
#include "tools/fuzz/running_game.h"
#include "ui/windows/um.h"

namespace {

constexpr const char* kWindows[] = {
    "StatPanel", "EquipPanel",  "SpiritsPanel", "GodsPanel",       "ArtifactsPanel",    "SummonPanel", "StagesPanel",
    "ShopPanel", "PassesPanel", "QuestsPanel",  "AttendancePanel", "OnlineRewardPanel", "AdsPanel"};

/// Does to the running game what a launch does with a record.
void Load(UserData record) {
  Stage& stage = *Stage::inst();
  while (!stage.spirits.empty()) stage.RemoveSpirit(stage.spirits.back()->data, false);
  User::Replace(std::move(record));
  User::GetOfflineReward((DateTime::Now() - User::data()->dt_saved).TotalSeconds());
  User::CheckDateChanged(DateTime::UtcNow().ToEpochMs());

  stage.hero->Refresh();
  for (const auto& spirit : User::data()->hero.spirits) stage.SpawnSpirit(spirit, false);
  stage.god->Init();
  UM::Scene<MainScenePanel>()->god_slots->Init();
  UM::Scene<MainScenePanel>()->artifact_slots->Init();
  stage.Enter(StageMode::Normal, User::data()->stageCur.at(0));
}

}  // namespace

std::vector<std::string> Fuzz::SetUp() {
  RunningGame();
  for (const char* window : kWindows) Expect(UM::FindWindow(window), window);
  UserData in_duel = *User::data();
  HeroData& hero = in_duel.hero;
  hero.god_temp = hero.god;
  hero.art_temp = hero.artifact;
  hero.spr_temp = hero.spirits;
  hero.spell_temp = hero.spellBoons;
  hero.throw_temp = hero.thrownBoons;
  return {User::data()->ToSavedText(), in_duel.ToSavedText()};
}

void Fuzz::Try(std::string_view input) {
  UserData record;
  try {
    record = UserData::FromSavedText(input);
  } catch (const JsonError&) {
    return;
  }
  Load(std::move(record));
  Stage::inst()->SpawnEnemy(0.1f, 0, UnitType::Zako0);
  UM::FindWindow(kWindows[input.size() % std::size(kWindows)])->Show();
  RunningGame().Wait(0.12);
  UM::HideWindows();

  const UserData saved = UserData::FromSavedText(User::data()->ToSavedText());
  Expect(std::min({saved.gem, saved.gold, saved.rune, saved.ticket}) >= 0 && saved.soul >= 0, "no balance is negative");
}
