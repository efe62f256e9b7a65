/*
 * Builds the shop's rows from the item table and runs their purchases. ShopPanel::Init shares the
 * items that are switched on among three shelves and binds a ShopItem to each entry; the row then
 * redraws itself from that entry and the user record. Btn_Purchase branches on the price type. The
 * stamps in dts_iap link the rows to the shop badge, since a free item keeps there the time at
 * which it opens again.
 */
#include "meta/shop/shop_panel.h"

#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/device/sfx.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/services/ads_mng.h"
#include "game/services/backend_mng.h"
#include "game/tables/game_data.h"
#include "platform/utf8.h"
#include "ui/dialogs/message_box.h"
#include "ui/popups/noti_badges.h"
#include "ui/widgets/ui_util.h"
#include "ui/windows/um.h"

using StringEx::L;

void ShopItem::Init(IAPMeta& d) {
  meta = &d;
  node()->name = d.id;
  img_icon->SetSprite(ResourcesStore::LoadSprite("IAP/" + d.id));
  txt_phrase->node()->SetActive(!d.phrase.empty());
  txt_phrase->SetText(L(d.phrase));
  txt_originalPrice->node()->SetActive(d.originalPrice != 0);
  txt_originalPrice->SetText(Format("{0:n0}", d.originalPrice));
  go_hot->SetActive(d.hot > 0);
  txt_title->SetText(L(d.id));
  img_price->SetSprite(UIUtil::GetIcon(d.priceType));
  img_price->node()->SetActive(d.priceType != IAPMeta::KEY_CASH && d.priceType != IAPMeta::KEY_ADS);
  txt_time->SetText("");
  // No money changes hands and an ad has no price, so a bare number would only mislead.
  txt_price->SetText(d.priceType == IAPMeta::KEY_CASH  ? L("Gift")
                     : d.priceType == IAPMeta::KEY_ADS ? L("WatchAd")
                                                       : Format("{0:n0}", d.price));
}

// Adds one line for each thing the item gives and leaves out what it lacks. Gold and soul show the
// amounts from Income, because the table holds only multipliers for them.
std::string ShopItem::Describe() const {
  std::string lines;
  const auto add = [&lines](const std::string& line) { lines += line + "\n"; };
  if (meta->duration < 0) add(L("Everyday"));
  if (meta->duration > 0) add(StringEx::LF("For {0} Days", meta->duration));
  if (const std::string key = meta->id + "_desc"; StringEx::TryL(key) != key) add(L(key));
  if (!meta->feature.empty()) add(L("feature_" + meta->feature));
  const auto [soul, gold] = meta->Income();
  if (meta->gem > 0) add(Format("{0} {1:n0}", L("gem"), meta->gem));
  if (meta->gold > 0) add(Format("{0} {1}", L("Gold"), gold));
  if (meta->soul > 0) add(StringEx::TagColor(Format("{0} {1}", L("Soul"), soul), "cyan"));
  if (meta->rbox > 0) add(Format("{0} {1}", L("rbox"), meta->rbox));
  if (meta->ticket > 0) add(Format("{0} {1}", L("Ticket"), meta->ticket));
  if (meta->tk_ad > 0) add(Format("{0} {1}", L("tk_ad"), meta->tk_ad));
  return std::string(Utf8::Trim(lines));
}

void ShopItem::Refresh() {
  // OnEnable can run this before Init has set the entry.
  if (!meta || meta->id.empty()) return;
  const bool is_sold_out = meta->IsLimitedAndPurchased();
  go_purchased->SetActive(is_sold_out);
  if (is_sold_out) {
    node()->SetParent(UM::Get<ShopPanel>()->purchased);
    scaler->SetEnabled(false);
  }
  txt_desc->SetText(Describe());
  if (meta->limit > 0) {
    const int* bought = User::data()->rcd_int.Find(meta->id);
    // Shows what is left, so one bought of three reads (2 / 3). A missing record counts as none
    // bought.
    txt_time->SetText(Format("({0} / {1})", int64_t{meta->limit} - (bought ? *bought : 0), meta->limit));
    if (is_sold_out) txt_time->SetColor(Colors::kRed);
    btn_purchase->SetInteractable(!is_sold_out);
  }
  // Refresh runs on enabling and again after purchases, so without the stop a second loop would
  // write the same text beside the first.
  StopAllRoutines();
  if (meta->priceType == IAPMeta::KEY_TIME) StartRoutine(Co_FreeTime());
  if (meta->duration > 0) StartRoutine(Co_Duration());
}

Routine ShopItem::Co_FreeTime() {
  // A free item seen for the first time is stamped with the present, which makes it free at once
  // and gives CheckNotiFreeItems an entry to count.
  if (!User::data()->dts_iap.contains(meta->id)) User::data()->dts_iap[meta->id] = DateTime::Now();
  for (;; co_await Wait{1}) {
    txt_price->SetText(meta->IsByTimeAndPurchased()
                           ? StringEx::TagColor(TimeEx::ToFormattedString(meta->Remaining()), "gray")
                           : StringEx::TagColor(L("Free"), "lime"));
  }
}

Routine ShopItem::Co_Duration() {
  for (;; co_await Wait{1})
    txt_time->SetText(meta->IsByTimeAndPurchased() ? TimeEx::ToFormattedString(meta->Remaining()) : "");
}

void ShopItem::AskAndPay() {
  const std::string question = L("DoYouPurchaseThis?") + "\n\n" + StringEx::TagColor(L(meta->id), "cyan");
  MessageBox& box = MessageBox::Show(question, Resource::New(meta->priceType, -meta->price), [this] {
    meta->GetPurchased();
    Refresh();
  });
  // Repeats the test of Btn_Purchase, because the item's state may change while the box is open.
  box.still_valid = [this] { return !meta->IsLimitedAndPurchased() && !meta->IsByTimeAndPurchased(); };
}

void ShopItem::Btn_Purchase() {
  if (meta->IsLimitedAndPurchased() || meta->IsByTimeAndPurchased()) return;
  if (meta->priceType == IAPMeta::KEY_ADS) {
    // The callback holds the table entry and not the row, so paying the reward does not depend on
    // the row.
    AdsMng::inst()->ShowRewarded([item = meta] { item->GetReward(); });
  } else if (meta->priceType == IAPMeta::KEY_TIME) {
    // For this price type the price is a wait in hours: 24 opens the item again a day from now.
    // The stamp is written before the badge is counted, or the item just taken would still count
    // as free.
    User::data()->dts_iap[meta->id] = DateTime::Now().AddHours(meta->price);
    meta->GetPurchased();
    UM::Get<ShopPanel>()->CheckNotiFreeItems();
  } else if (meta->priceType == IAPMeta::KEY_CASH) {
    // GetPurchased runs the callback as its last step, so it must be set first.
    meta->callback = Guard([this] { Refresh(); });
    meta->GetPurchased();
  } else {
    AskAndPay();
  }
  BackendMng::Log("iap_click", "key", meta->id);
  SFX::Play("loot");
  Refresh();
}

void ShopPanel::Init() {
  UIWindow::Init();
  OrderedMap<std::string, std::vector<IAPMeta*>> groups;
  for (IAPMeta& item : GameData::meta().iapArr) {
    if (item.isOn) groups[item.category].push_back(&item);
  }
  // Categories that share a container take it in turn, so the last of them stays.
  OrderedMap<Node*, std::vector<IAPMeta*>> shelves{{pkg, {}}, {gem, {}}, {etc, {}}};
  for (const auto& [category, items] : groups) shelves[category == "pkg" ? pkg : category == "gem" ? gem : etc] = items;
  // The first child is both the template and the first row. Clones fill a shelf up to its number
  // of items, and surplus children are destroyed from the end, the template too when the shelf has
  // no items.
  for (const auto& [shelf, items] : shelves) {
    while (shelf->child_count() < std::ssize(items)) shelf->child(0).Clone(shelf);
    for (int i = 0; i < std::ssize(items); ++i) rows_.emplace_back(shelf->child(i).Get<ShopItem>())->Init(*items[i]);
    for (int i = shelf->child_count() - 1; i >= std::ssize(items); --i) shelf->child(i).Destroy();
  }
  GM::AddTimer(5, [this] { CheckNotiFreeItems(); });
  CheckNotiFreeItems();
}

void ShopPanel::Show() {
  // A row refreshes only once its tab is opened, and what is sold out must be found without that.
  for (ShopItem* row : rows_) {
    if (row->meta->IsLimitedAndPurchased()) row->node()->SetParent(purchased);
  }
  UIWindow::Show();
}

void ShopPanel::CheckNotiFreeItems() {
  int count = 0;
  // The map also holds the end dates of timed purchases and may hold ids that the table lacks; the
  // price type and the null test leave both out.
  for (const auto& [id, free_at] : User::data()->dts_iap) {
    const IAPMeta* item = GameData::meta().iap.Find(id);
    count += item && item->priceType == IAPMeta::KEY_TIME && free_at < DateTime::Now();
  }
  NotiBadges::Noti("btn_shop", count);
}
