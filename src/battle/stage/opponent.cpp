/*
 * Turns the text of another player's record into one that the duel can use, and cuts his boons to
 * the allowance. `Read` parses, shortens and clamps, fits the lists to the tables, and then drops
 * what the tables lack. `TrimBoons` works on the resulting hero and removes boons at random.
 */
#include "battle/stage/opponent.h"

#include <algorithm>

#include "foundation/random_ex.h"
#include "game/player/record_fitting.h"
#include "game/tables/def.h"
#include "game/tables/game_data.h"
#include "platform/format.h"
#include "platform/utf8.h"

namespace Opponent {
namespace {

/// Of the spell, and of the thrown weapon.
constexpr size_t kMostBoons = 20;
/// What the banner and the result window have room for.
constexpr int kLongestNick = 14, kHighestRating = 99'999;

// Runs after `FitToTables`, because `at` needs an entry in `equip_now` for every slot.
void DropUnknown(HeroData& hero, const MetaData& tables) {
  for (const auto& [slot, name] : EnumEx::Members<EquipType>()) {
    int& design = hero.equip_now.at(static_cast<size_t>(slot));
    // An unknown design becomes 0, while an unknown spirit is removed from its list altogether.
    if (!tables.EquipTable(slot).contains(design)) design = 0;
  }
  if (hero.god && !tables.god.contains(hero.god->id)) hero.god = nullptr;
  if (hero.artifact && !tables.artf.contains(hero.artifact->id)) hero.artifact = nullptr;
  std::erase_if(hero.spirits, [&](const auto& spirit) { return !tables.race.contains(spirit->id); });
}

template <class List>
void RemoveAny(List& boons) {
  // Relies on the upper bound being left out of the draw; an index equal to the size would erase
  // past the end.
  if (!boons.empty()) boons.erase(boons.begin() + RandomEx::Random(0, static_cast<int>(boons.size())));
}

}  // namespace

std::optional<UserData> Read(std::string_view text) {
  try {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) return std::nullopt;
    UserData record = Records::FromJson<UserData>(json);
    record.nick = std::string(Utf8::Prefix(record.nick, kLongestNick));
    // A rating of 250,000 becomes 99,999, and -250,000 becomes -99,999.
    record.mmr = std::clamp(record.mmr, -kHighestRating, kHighestRating);
    HeroData& hero = record.hero;
    FitToTables(hero, GameData::meta());
    DropUnknown(hero, GameData::meta());
    return record;
  } catch (const JsonError& error) {
    Debug::Log(Format("The opponent's record is unreadable: {0}", error.what()));
    return std::nullopt;
  }
}

void TrimBoons(HeroData& hero) {
  const int count = (hero.god ? 1 : 0) + (hero.artifact ? 1 : 0) +
                    static_cast<int>(hero.spirits.size() + hero.spellBoons.size() + hero.thrownBoons.size());
  Debug::Log(Format("<color=cyan>enemy's boons cnt {0}</color>", count));
  // The number of draws is fixed beforehand: god, artifact, 2 spirits, 5 spell boons and 3 thrown
  // ones make 12, so an allowance of 8 would mean four draws. At or below the allowance nothing is
  // drawn.
  for (int excess = count - Def::Cnt_Boons_PVP; excess > 0; --excess) {
    // Each kind has the same chance, however many boons of it there are.
    switch (RandomEx::Random(0, 5)) {
      case 0: hero.god = nullptr; break;
      case 1: hero.artifact = nullptr; break;
      case 2: RemoveAny(hero.spirits); break;
      case 3: RemoveAny(hero.spellBoons); break;
      default: RemoveAny(hero.thrownBoons);
    }
  }
  // Lucky draws may leave him more than his weapons can take.
  hero.spellBoons.resize(std::min(hero.spellBoons.size(), kMostBoons));
  hero.thrownBoons.resize(std::min(hero.thrownBoons.size(), kMostBoons));
}

}  // namespace Opponent
