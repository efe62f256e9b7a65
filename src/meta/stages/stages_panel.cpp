/*
 * Lets the player browse levels by mode and enters the chosen one. Show copies the record's
 * current levels into stageCur, and browsing changes that copy alone; Tab redraws the window and
 * tells on_chosen what to picture. The entry buttons go through Enter, which hides the window
 * before the stage takes over. A loop started by Show redraws the duel charges.
 */
#include "meta/stages/stages_panel.h"

#include "battle/stage/stage.h"
#include "battle/stage/stage_meta.h"
#include "foundation/number_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "foundation/wait_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "ui/dialogs/pop_number_input.h"
#include "ui/popups/noti_badges.h"
#include "ui/toasts/toast_group.h"
#include "ui/widgets/item_slot.h"

using StringEx::L;

namespace {

void LogEntry(StageMode mode) { BackendMng::Log("stage_" + EnumEx::Name(mode)); }

}  // namespace

void StagesPanel::Awake() {
  UIWindow::Awake();
  rewardSlots = tr_reward->GetAllInChildren<ItemSlot>();
}

void StagesPanel::Init() {
  UIWindow::Init();
  RefreshNoti();
  GM::AddTimer(10, Guard([this] { RefreshNoti(); }));
}

void StagesPanel::RefreshNoti() { NotiBadges::Noti(node()->name, User::data()->ticket); }

void StagesPanel::Show() {
  UIWindow::Show();
  const UserData& user = *User::data();
  txt_high_rune->SetText(user.hi_rune.ToString());
  txt_mmr->SetText(Format("{0:n0}", user.mmr));
  txt_rank_arena->SetText(NumberEx::ToOrdinal(user.rank_pvp));
  refresher_.Stop();
  refresher_ = StartRoutine(Co_ShowCharges());
  // Comes before Tab, which reads the chosen level. Levels browsed to in an earlier opening are
  // dropped here.
  for (size_t i = 0; i < stageCur.size(); ++i) stageCur[i] = user.stageCur.at(i);
  Tab(mode);
}

void StagesPanel::Hide() {
  UIWindow::Hide();
  if (didInit) RefreshNoti();
}

Routine StagesPanel::Co_ShowCharges() {
  while (true) {
    txt_ticket_pvp->SetText(TimeEx::GetChanceOrRemain(User::data()->dt_energy, COOL_PVP, MAX_PVP));
    co_await WaitEx::GetWait(1);
  }
}

void StagesPanel::Tab(StageMode t) {
  // Set first, because ChosenLevel picks its entry by mode.
  mode = t;
  const int level = ChosenLevel();
  const int high = User::data()->GetStageHigh(mode);
  const auto [no_level_choice, takes_ticket] = Stage::modeSheet.at(mode);

  if (mode == StageMode::Normal) {
    const StageRow& row = StageMeta::meta.at(StageMeta::GetModifiedIndex(level));
    // Levels count from zero but show from one, so level 0 reads #1.
    txt_title->SetText(Format("#{0} {1}", level + 1, L(Format("race_{0}", row.b))));
    img_boss->SetSprite(ResourcesStore::LoadSprite(Format("Enemies-assets/{0}0", row.b)));
  } else {
    const std::string name = L("stage_" + EnumEx::Name(mode));
    txt_title->SetText(no_level_choice ? name : Format("#{0} {1}", level + 1, name));
  }
  go_ticket->SetActive(takes_ticket);
  txt_ticket->SetText(std::to_string(User::data()->ticket));

  // A step button shows only if its step stays between 0 and the highest level. At level 12 of 20,
  // ten back is offered and ten forward is not, since 22 is past the end.
  btn_back->node()->SetActive(!no_level_choice && level > 0);
  btn_next->node()->SetActive(!no_level_choice && level < high);
  btn_back10->node()->SetActive(!no_level_choice && level >= 10);
  btn_next10->node()->SetActive(!no_level_choice && level + 10 <= high);
  btn_move->node()->SetActive(mode == StageMode::Normal);
  btn_try->node()->SetActive(takes_ticket);
  btn_pvp->node()->SetActive(mode == StageMode::pvp);
  on_chosen(mode, level);
}

// Does no clamping, so the step must be one that Tab currently offers.
void StagesPanel::Btn_MoveStage(int add) {
  ChosenLevel() += add;
  Tab(mode);
}

void StagesPanel::Enter(int level, Action refund) {
  Hide();
  Stage::inst()->Enter(mode, level, std::move(refund));
}

void StagesPanel::Btn_Move() { Enter(ChosenLevel()); }

void StagesPanel::Btn_Try() {
  UserData& user = *User::data();
  if (user.ticket <= 0) return;
  user.UseTicket(mode, 1);
  Enter(ChosenLevel());
  LogEntry(mode);
}

void StagesPanel::Btn_PVP() {
  DateTime& charges = User::data()->dt_energy;
  // Charges are not stored as a number: they are worked out from one time stamp, at one per eight
  // hours up to three, and spending one writes a new stamp.
  if (TimeEx::GetChance(charges, COOL_PVP, MAX_PVP) <= 0) return;
  charges = TimeEx::GetTimeUsedChance(charges, COOL_PVP, MAX_PVP);
  // The refund reads the stamp anew when it runs, so it builds on the value of that moment.
  Enter(ChosenLevel(),
        [] { User::data()->dt_energy = TimeEx::GetTimeRefillChance(User::data()->dt_energy, COOL_PVP, 1); });
  LogEntry(mode);
}

void StagesPanel::Toast_WillBeUpdate() { ToastGroup::Show(L("WillBeUpdated")); }

void StagesPanel::Test_Stage() {
  PopNumberInput::Show("Test", 0, 10'000, 1, Guard([this](float level) { Enter(static_cast<int>(level)); }), 0);
}
