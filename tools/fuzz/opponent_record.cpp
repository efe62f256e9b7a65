// A stranger's record is refused, or else he can be fought.

#include "battle/fighters/hero.h"
#include "battle/stage/opponent.h"
#include "battle/stage/stage.h"
#include "battle/weapons/spell_object.h"
#include "battle/weapons/thrown_weapon.h"
#include "meta/gods/goddess.h"
#include "tools/fuzz/harness.h"
#include "tools/fuzz/running_game.h"

std::vector<std::string> Fuzz::SetUp() {
  RunningGame();
  return {
      Json::Object({{"nick", "Rival"}, {"mmr", 100}, {"stageHigh", 30}, {"hero", Driver::Record()["hero"]}}).Write()};
}

void Fuzz::Try(std::string_view input) {
  std::optional<UserData> record = Opponent::Read(input);
  if (!record) return;
  Opponent::TrimBoons(record->hero);

  // Entering a duel would ask the backend for an opponent, so this one is put on the field by hand, within reach.
  Stage& stage = *Stage::inst();
  stage.Enter(StageMode::Normal, 0);
  stage.mode = StageMode::pvp;
  stage.oppo = std::move(record);
  HeroData& hero = stage.oppo->hero;
  stage.eGod->node()->SetActive(hero.god && hero.god->r > 0);
  stage.eHero->Init(&hero);
  for (const auto& spirit : hero.spirits) stage.SpawnSpirit(spirit, true);
  stage.eHero->node()->SetPosition(stage.hero->position() + Vec2{0.3f, 0});
  stage.eHero->spell->Shot();
  stage.eHero->thrown->Shot();
  stage.GetStageName();
  RunningGame().Wait(0.4);
  Expect(std::isfinite(stage.hero->position().x), "the hero stays on the field");
}
