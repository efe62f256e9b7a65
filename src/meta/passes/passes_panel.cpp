/*
 * Runs reward tracks, each tied to one number in the player's record that is looked up by the
 * field's name. A tier opens once that number reaches its requirement, and the record keeps how
 * many free and pass rewards have been claimed. Claiming raises that count, hands out the reward,
 * redraws the track and then updates the badge over the tracks.
 */
#include "meta/passes/passes_panel.h"

#include "foundation/data_ex.h"
#include "foundation/string_ex.h"
#include "foundation/transform_ex.h"
#include "foundation/ui_ex.h"
#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "platform/utf8.h"
#include "ui/popups/noti_badges.h"
#include "ui/toasts/toast_group.h"
#include "ui/widgets/ui_util.h"
#include "ui/windows/um.h"

void PassItem::Init(int tier, const std::string& field, const std::vector<PassMeta>& track, int offset) {
  node()->name = std::to_string(tier);
  node()->SetActive(true);
  index = tier;
  conditionFieldName = field;
  // Kept as a pointer, so the track must outlive the item.
  metas = &track;
  meta = &track.at(tier);
  add = offset;
  txt_free->SetText(Format("x{0:n0}", meta->free.n));
  txt_pass->SetText(Format("x{0:n0}", meta->pass.n));
  img_free->SetSprite(UIUtil::GetIcon(meta->free.r));
  img_pass->SetSprite(UIUtil::GetIcon(meta->pass.r));
  txt_condition->SetText(Format("{0:n0}", meta->req));
}

PassData& PassItem::data() const { return User::data()->pass[conditionFieldName]; }
int PassItem::UserRecord() const { return DataEx::GetField<int>(*User::data(), conditionFieldName) + add; }

bool PassItem::Refresh_Free() {
  // f counts the claimed tiers, so f = 3 marks tiers 0 to 2 as claimed.
  const bool is_claimed = index < data().f, is_available = !is_claimed && UserRecord() >= meta->req;
  go_check_free->SetActive(is_claimed);
  go_available_free->SetActive(is_available);
  btn_free->SetInteractable(is_available);
  return is_available;
}

// The result leaves out whether the pass is active, so a reached reward behind the lock still
// raises the badge while its button stays off.
bool PassItem::Refresh_Pass() {
  const bool is_claimed = index < data().p, is_available = !is_claimed && UserRecord() >= meta->req;
  go_check_pass->SetActive(is_claimed);
  go_available_pass->SetActive(is_available);
  btn_pass->SetInteractable(is_available && data().a);
  go_lock->SetActive(!data().a);
  return is_available;
}

void PassItem::Refresh_ETC() {
  // A tier's bar runs from half-way after the tier before it to half-way before the next.
  const bool is_last = index + 1 == std::ssize(*metas);
  // With requirements 10, 20 and 30, the middle tier runs from 15 to 25, and a record of 22 fills
  // 7 / 10 of it.
  const int low = index == 0 ? 0 : (metas->at(index - 1).req + meta->req) / 2;
  const int high = is_last ? 0 : (metas->at(index + 1).req + meta->req) / 2;
  UiEx::FillAmount(fill_condition, static_cast<float>(UserRecord()) - static_cast<float>(low),
                   static_cast<float>(high - low));
  // No tier follows the last one, so its frame is half long and a reached bar stands at 0.5.
  if (is_last && UserRecord() >= meta->req) fill_condition->SetFill(0.5f);
  fill_condition_frame->SetFill(is_last ? 0.5f : 1);
}

void PassItem::Btn_Free() {
  ++data().f;
  User::GetReward(Resource(meta->free), StringEx::L("FREE REWARD"));
  RefreshTrack();
}

void PassItem::Btn_Pass() {
  // Nothing is counted or given until the pass is active.
  if (!data().a) return;
  ++data().p;
  User::GetReward(Resource(meta->pass), StringEx::L("PASS REWARD"));
  RefreshTrack();
}

void PassItem::RefreshTrack() const {
  node()->GetInParents<PassPanel>()->Refresh();
  UM::Get<PassesPanel>()->RefreshNoti();
}

void PassPanel::Init() {
  meta = &PassMeta::Track(fieldName);
  items_stage = TransformEx::Pool<PassItem>(tr_stage, static_cast<int>(meta->size()));
  for (int tier = 0; tier < std::ssize(items_stage); ++tier) items_stage[tier]->Init(tier, fieldName, *meta, 0);
  // Called for the drawing it does; the answer isn't needed here.
  AnyNoti();
}

void PassPanel::Refresh() {
  txt_score->SetText(Format("{0:n0}", DataEx::GetField<int>(*User::data(), fieldName)));
  AnyNoti();
  Refresh_Activation();
}

bool PassPanel::AnyNoti() {
  bool any = false;
  for (PassItem* item : items_stage) {
    // Both refreshes must run for each tier because they also set its widgets; a short-circuiting
    // || would skip some.
    any |= item->Refresh_Free();
    any |= item->Refresh_Pass();
    item->Refresh_ETC();
  }
  return any;
}

void PassPanel::Refresh_Activation() { btn_activate->SetActive(!User::data()->pass[fieldName].a); }

void PassPanel::Btn_ActivatePass() {
  // The key is the field in lower case after pa_, so a field Kills would look up pa_kills.
  const IAPMeta* item = GameData::meta().iap.Find("pa_" + Utf8::ToLower(fieldName));
  item ? item->GetPurchased() : ToastGroup::Show(StringEx::L("Failed..."));
  Refresh();
}

void PassesPanel::Init() {
  UIWindow::Init();
  for (PassPanel* track : panels) track->Init();
  RefreshNoti();
}

void PassesPanel::Show() {
  UIWindow::Show();
  for (PassPanel* track : panels) track->Refresh();
}

void PassesPanel::Hide() {
  UIWindow::Hide();
  RefreshNoti();
}

void PassesPanel::RefreshNoti() {
  // The search stops at the first track with a reward, so it can't be relied on to redraw the
  // others.
  NotiBadges::Noti("pass",
                   std::any_of(panels.begin(), panels.end(), [](PassPanel* track) { return track->AnyNoti(); }));
}
