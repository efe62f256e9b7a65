// The operations of the plain records that need the player, the tables or the interface.

#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "meta/passes/passes_panel.h"
#include "ui/toasts/toast_group.h"
#include "ui/widgets/item_slot.h"
#include "ui/widgets/ui_util.h"
#include "ui/windows/um.h"

void UserData::SetStageHigh(StageMode mode, int v) {
  if (mode == StageMode::gold) stageHighGold = v;
  if (mode == StageMode::soul) stageHighSoul = v;
  // Gold and soul highs end here, so the refresh below follows the Normal stage alone.
  if (mode != StageMode::Normal) return;
  stageHigh = v;
  UM::Get<PassesPanel>()->RefreshNoti();
}

bool UserData::UseTicket(StageMode mode, int req) {
  if (ticket < req) {
    ToastGroup::Show(StringEx::L("No Ticket"));
    return false;
  }
  ticket -= req;
  // The balance was written directly and not through `AddResource`, so its callbacks must be
  // called here or displays would keep the old count.
  User::NotifyResource(Resource::kTicket);
  User::ReportAccrued("ticket", req);
  return true;
}

void Resource::InitToSlot(ItemSlot* s) const {
  s->SetActive(true);
  s->NormalSlotBase();
  s->SetIcons(UIUtil::GetIcon(r));
  s->img_frame->SetColor(Colors::kBlack);
  s->txt_5->SetText(r == kSoul && b ? b->ToString() : Format("{0:n0}", n));
}

// `n` is a signed change, so a price is negative: 100 gold with `n` at -150 gives -50 and is not
// payable. The sums for gold and gems are made in 64 bits so that they cannot overflow. A kind
// other than gold, gem or soul gives false.
bool Resource::IsPayable() const {
  const UserData& record = *User::data();
  if (r == kGold) return int64_t{record.gold} + n >= 0;
  if (r == kGem) return int64_t{record.gem} + n >= 0;
  return r == kSoul && record.soul + n >= 0;
}

QuestMeta QuestMeta::MakeMiniQuest() {
  // This is a copy, so the changes below leave the table's own quest as it was.
  QuestMeta quest = RandomEx::Sample(GameData::meta().dq);
  quest.req *= 3;
  quest.r.clear();
  quest.n = 1;
  return quest;
}
