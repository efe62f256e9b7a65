/*
 * Supplies the rules for spirits outside a fight: the record of a chosen one, the random draw of
 * experience, and the lasting bonus of a collection. The player's saved data gives levels and
 * progress, and the tables give the species. Gacha is the one function here that changes the saved
 * data.
 */
#include "foundation/data_ex.h"
#include "foundation/number_ex.h"
#include "foundation/random_ex.h"
#include "game/player/user.h"
#include "game/tables/def.h"
#include "game/tables/game_data.h"
#include "meta/collections/collection_rules.h"

std::shared_ptr<SpiritData> SpiritData::New(const ChoiceData& choice) {
  const int seconds = BuffData::DurationForOwnedEffect(User::data()->hero.spr_lvs.at(choice.key));
  return std::make_shared<SpiritData>(SpiritData{choice.key, static_cast<float>(seconds)});
}

std::vector<const Race*> SpiritData::GetAvailables() {
  std::vector<const Race*> reached;
  for (const auto& [id, race] : GameData::meta().race) {
    if (race.unlock <= User::data()->stageHigh) reached.push_back(&race);
  }
  return reached;
}

// Draws among the species unlocked by the player's highest stage. With `adding` false the result
// is returned but not credited.
std::pair<const Race*, int> SpiritData::Gacha(float bet, bool adding) {
  const Race* race = RandomEx::Sample(GetAvailables());
  const int amount = NumberEx::ToInt(static_cast<float>(Def::GachaCount()) * bet * GachaMulti);
  if (adding) Collections::AddTo(User::data()->hero.spr_exp.at(race->id), amount);
  return {race, amount};
}

void Race::InitToSlotAsSpirit(ItemSlot* slot, int count) const {
  // Spirit experience comes in thousands, where shards and coins come in ones and tens.
  Collections::FillSlot(slot, GetIcon(), count, "x{0:n0}");
}

// `levels` is indexed by species id and must cover each one, as `at` throws otherwise.
BasicStatLevel SpiritData::PassiveStats(const std::vector<int>& levels) {
  BasicStatLevel sum;
  for (const Race& race : GameData::meta().raceArr) {
    const float share = PassiveStatMulti * static_cast<float>(levels.at(race.id));
    if (share == 0) continue;
    sum.VisitFields([&](std::string_view stat, int& level) {
      // Rounds up for each species before adding. With a share of 0.1, points of 3 and 4 give 1 +
      // 1 = 2, not 1 for the sum of 0.7.
      level += NumberEx::Ceil(share * static_cast<float>(DataEx::GetField<int>(race, stat)));
    });
  }
  return sum;
}
