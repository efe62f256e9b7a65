/*
 * Opens the player's random boxes, as many at once as the reveal panel has slots. OpenRbox takes
 * the boxes away, draws a prize by weight for each, lets Grant fill the matching slot, then saves
 * and shows the panel. Resources are added to the user here, while the other prizes come from the
 * Gacha call of their table.
 */
#include "battle/stage/stage.h"
#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/tables/collection_metas.h"
#include "game/tables/race.h"
#include "meta/summons/gacha_panel.h"
#include "ui/windows/um.h"

namespace {

enum class Prize { Gold, Soul, Ticket, Equipment, Artifact, God, Spirit };
// In the order of Prize, since the drawn index is cast to it. The weights add up to 100, so gold
// has 26 in 100.
constexpr int kPrizeWeights[] = {26, 26, 3, 9, 12, 12, 12};
constexpr float kStake = 1;

void GrantResource(const Resource& prize, ItemSlot* slot) {
  prize.InitToSlot(slot);
  // The prize's own flag decides which of the two balances functions receives it.
  prize.b ? User::AddResourceBig(prize) : User::AddResource(prize);
}

template <class Meta>
void GrantShards(ItemSlot* slot) {
  const auto [row, count] = Meta::Gacha(kStake, true);
  row->InitToSlot(slot, count);
}

void Grant(Prize prize, ItemSlot* slot) {
  // While no god is available its weight of 12 goes to equipment, which then has 9 + 12 = 21.
  if (prize == Prize::God && GodMeta::GetAvailables().empty()) prize = Prize::Equipment;
  switch (prize) {
    case Prize::Gold: return GrantResource(Resource::Gold(5), slot);
    case Prize::Soul:
      return GrantResource(Resource::Soul(Stage::ResourcePerMinute(User::data()->stageHigh).first), slot);
    case Prize::Ticket: return GrantResource(Resource::Ticket(1), slot);
    case Prize::Artifact: return GrantShards<ArtifactMeta>(slot);
    case Prize::God: return GrantShards<GodMeta>(slot);
    case Prize::Equipment: {
      const auto [type, count] = EquipMeta::Gacha(kStake, true);
      return EquipMeta::CoinToSlot(slot, static_cast<int>(type), count);
    }
    case Prize::Spirit: {
      const auto [race, count] = SpiritData::Gacha(kStake, true);
      return race->InitToSlotAsSpirit(slot, count);
    }
  }
}

}  // namespace

void User::OpenRbox() {
  if (data()->rbox <= 0) return;
  GachaPanel& reveal = *UM::Get<GachaPanel>();
  // Keeps the slot index below in range. With 15 boxes and 10 slots, 10 are opened and 5 remain.
  const int count = std::min(data()->rbox, reveal.SlotCount());
  AddResource(Resource::kRbox, -count);
  RecordInt(Resource::kRbox, count);
  for (int i = 0; i < count; ++i) Grant(static_cast<Prize>(RandomEx::Gatcha(kPrizeWeights)), reveal.slots[i]->slot);
  // Follows both the payment and the prizes, so that the saved record holds the two together.
  Save(false);
  reveal.Show(count, StringEx::L("Random Box") + Format(" x{0}", count));
}
