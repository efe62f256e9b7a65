/*
 * Raises collection cards in two ways: shards buy a try at the next level, which can fail, and
 * gold buys a sure step of enhancement. Both write straight to the player's record through the
 * references in a holding. A card's Refresh redraws it and stores its buff and stat; the panel's
 * Refresh sums those, refreshes the hero and sets the badge. After a change the card must
 * therefore be refreshed before the panel.
 */
#include "meta/collections/shard_panel.h"

#include "battle/fighters/hero.h"
#include "foundation/random_ex.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "foundation/ui_ex.h"
#include "game/device/sfx.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "game/tables/def.h"
#include "meta/collections/collection_rules.h"
#include "meta/equipment/enhance_panel.h"
#include "ui/popups/noti_badges.h"
#include "ui/popups/simple_popup.h"
#include "ui/windows/um.h"

void ShardItem::Bind(const Sprite* icon, const std::string& name) {
  // Lets Update start its checks, which need a holding to ask.
  is_bound_ = true;
  node()->name = std::to_string(holding().id);
  node()->SetActive(true);
  img_icon->SetSprite(icon);
  icon_shard->SetSprite(icon);
  txt_name->SetText(name);
  Refresh();
}

void ShardItem::Refresh() {
  const Holding held = holding();
  go_lock->SetActive(held.is_locked);
  // A locked card keeps its old texts, and its buff and stat stay as they were.
  if (held.is_locked) return;
  const int lv = held.level, needed = BuffData::ReqShardToUp(lv);

  for (Image* picture : {img_icon, icon_shard}) picture->SetColor(lv > 0 ? Colors::kWhite : Colors::kBlack);
  txt_level->SetText(Format("Lv.{0}", lv));
  txt_level->node()->SetActive(lv > 0 || held.shows_level_zero);
  UiEx::FractionalText(txt_count, held.shards, needed);
  UiEx::FillAmount(fill_count, static_cast<float>(held.shards), static_cast<float>(needed));

  txt_equip->SetText(held.active_effect.ToStringInfo());
  buff = held.per_level * static_cast<float>(lv);
  txt_own->SetText(buff.ToStringInfo());
  txt_duration->SetText(TimeEx::Seconds_to_Text(BuffData::DurationForOwnedEffect(lv)));
  txt_chance->SetText(Format("{0}%", Def::GetChanceToEnhance(lv)));

  btn_ehc->node()->SetActive(lv > 0);
  go_ehc->SetActive(lv > 0);
  stat = BuffData::GetOwnBasicStat(held.id, held.enhancement);
  txt_ehc->SetText(stat.ToStringInfo());
  txt_ehc_price->SetText(Format("{0:n0}", BuffData::ReqGoldToEhc(held.enhancement)));
  IsEHCable();
}

bool ShardItem::IsUpable() {
  const Holding held = holding();
  // Colours the count as well as answering, so a mere question also changes the card's look.
  return Collections::MarkShortage(*txt_count, held.shards >= BuffData::ReqShardToUp(held.level));
}

bool ShardItem::IsEHCable() {
  const bool is_payable = User::data()->gold >= BuffData::ReqGoldToEhc(holding().enhancement);
  btn_ehc->SetInteractable(is_payable);
  return Collections::MarkShortage(*txt_ehc_price, is_payable);
}

void ShardItem::Update() {
  // Checked every frame, so the button follows the shards without a Refresh.
  if (is_bound_) btn_up->SetInteractable(IsUpable());
}

void ShardItem::Btn_Up() {
  if (!IsUpable()) return;
  const Holding held = holding();
  // Copies the level, as held.level refers to the record and may rise below, while the result
  // window is given the old one.
  const int lv = held.level, chance = Def::GetChanceToEnhance(lv);
  // The shards are spent whether the try succeeds or not.
  held.shards -= BuffData::ReqShardToUp(lv);
  const bool is_success = RandomEx::Percent(chance, 100);
  // Made before the level rises, so that it notes the old power.
  const Action toast = is_success ? Collections::PowerToast() : nullptr;
  if (is_success) Collections::AddTo(held.level, 1);
  Refresh();
  UM::Get<EnhancePanel>()->Show(img_icon->sprite(), lv, txt_name->text(), static_cast<float>(chance), is_success,
                                nullptr, toast);
  if (is_success) node()->GetInParents<ShardPanel>()->Refresh();
  BackendMng::Log(held.up_event, "id", held.id);
}

void ShardItem::Btn_Ehc() {
  const Holding held = holding();
  // The price is read before the enhancement rises, and a refused payment leaves it as it is.
  if (!IsEHCable() || !User::AddResource(Resource::kGold, -BuffData::ReqGoldToEhc(held.enhancement))) return;
  Collections::AddTo(held.enhancement, 1);
  Refresh();
  node()->GetInParents<ShardPanel>()->Refresh();
  SFX::Play("tong");
  for (Node* text : {txt_ehc->node(), txt_ehc_price->node()}) {
    Sequence(text).Append(Tweens::Scale(text, 1.5f, 0.07f)).Append(Tweens::Scale(text, 1, 0.06f));
  }
  UM::PlayUpAt(*txt_ehc->node());
  BackendMng::Log(held.ehc_event);
}

void ShardItem::Btn_NextDesc() {
  const Holding held = holding();
  // At level 4 this gives five times the effect per level, shown with the duration of level 5.
  const std::string effect = (held.per_level * static_cast<float>(held.level + 1)).ToStringInfo();
  SimplePopup::Show(StringEx::L("Next Level?"), nullptr, Collections::DescribeLevel(effect, held.level + 1));
}

void ShardPanel::Show() {
  UIWindow::Show();
  for (ShardItem* item : items) item->Refresh();
}

void ShardPanel::Hide() {
  UIWindow::Hide();
  // A window hidden before its init leaves the badge alone.
  if (didInit) RefreshNoti();
}

void ShardPanel::Refresh() {
  sumBuff = {};
  sumStat = {};
  for (ShardItem* item : items) {
    sumBuff += item->buff;
    sumStat += item->stat;
    // Gold spent on one card can put the next step of the others out of reach, so their buttons
    // are checked again.
    item->IsEHCable();
  }
  txt_total->SetText(sumBuff.ToStringInfo() + "\n\n" + sumStat.ToStringInfo());
  Hero::inst()->RefreshStat();
  RefreshNoti();
}

void ShardPanel::RefreshNoti() {
  // The search stops at the first card that can go up, so the colours of later counts are left to
  // Update.
  NotiBadges::Noti(node()->name,
                   std::any_of(items.begin(), items.end(), [](ShardItem* item) { return item->IsUpable(); }));
}
