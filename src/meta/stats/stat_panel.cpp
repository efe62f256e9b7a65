/*
 * Joins the soul and rune halves of the stat window and keeps its badge. The soul half derives
 * lv_soul from the stat levels on each refresh, and the shared price follows from that total. The
 * badge works out the soul price directly but judges runes by the state of the rows' buttons, so
 * it is as fresh as their last refresh.
 */
#include "meta/stats/stat_panel.h"

#include <algorithm>

#include "battle/fighters/hero.h"
#include "foundation/string_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "ui/dialogs/message_box.h"
#include "ui/popups/noti_badges.h"
#include "ui/popups/simple_popup.h"
#include "ui/toasts/toast_group.h"

namespace {

constexpr int kResetGems = 100;
constexpr float kRefreshPeriod = 10;

template <class Item>
std::vector<Ref<Item>> RowsUnder(const std::vector<Ref<Node>>& holders) {
  std::vector<Ref<Item>> rows;
  for (const Node* holder : holders) {
    for (const Ref<Item>& row : holder->GetAllInChildren<Item>()) rows.push_back(row);
  }
  return rows;
}

/// With a single level there is nothing to refund, since the first is free.
bool HasLevelsToReset() { return User::data()->lv_soul >= 2; }

}  // namespace

void StatPanelSoul::Init() {
  items = RowsUnder<StatItemSoul>(trs_content);
  Refresh();
}

void StatPanelSoul::Refresh() {
  UserData& user = *User::data();
  // Must come first: PriceCurrent reads this total, here and again in the rows below.
  user.lv_soul = user.hero.stat_soul.TotalLevel();
  const BigNumber price = StatItemSoul::PriceCurrent();
  txt_lv->SetText(Format("Lv.{0}", user.lv_soul));
  txt_price->SetText(price.ToString());
  txt_price->SetColor(user.soul >= price ? Colors::kWhite : Color{1, 0, 0, 1});
  for (StatItemSoul* item : items) item->Refresh();
}

void StatPanelSoul::Btn_ResetStat() {
  MessageBox& box = MessageBox::Show(StringEx::L("ResetStat?"), Resource::Gem(-kResetGems), [this] {
    BigNumber refund;
    // Adds up the prices of the levels above the first: at total level 4, those for 1, 2 and 3.
    // lv_soul still has its old value, since it is recounted in the Refresh below.
    for (int lv = 1; lv < User::data()->lv_soul; ++lv) refund += StatItemSoul::GetPriceToLevelUp(lv);
    User::AddResourceBig(Resource::kSoul, refund);
    ToastGroup::Show(StringEx::L("ResetStat"));
    User::data()->hero.stat_soul = {};
    Hero::inst()->RefreshStat();
    Refresh();
  });
  box.still_valid = HasLevelsToReset;
}

void StatPanelRune::Init() {
  items = RowsUnder<StatItemRune>(trs_content);
  // StatPanel::RefreshNoti reads the buttons of these rows, which would go stale without a regular
  // redraw.
  GM::AddTimer(kRefreshPeriod, Guard([this] { Refresh(); }));
  Refresh();
}

void StatPanelRune::Refresh() {
  for (StatItemRune* item : items) item->Refresh();
}

void StatPanel::Init() {
  UIWindow::Init();
  soul->Init();
  rune->Init();
  // Needs the rune rows and lv_soul, which the two calls above set up.
  RefreshNoti();
  GM::AddTimer(kRefreshPeriod, Guard([this] { RefreshNoti(); }));
}

void StatPanel::Show() {
  UIWindow::Show();
  soul->Refresh();
  rune->Refresh();
  soul->btn_reset->node()->SetActive(HasLevelsToReset() && User::data()->IsTutorialOver());
}

void StatPanel::Hide() {
  UIWindow::Hide();
  // Before Init there are no rows to judge by.
  if (didInit) RefreshNoti();
}

void StatPanel::RefreshNoti() {
  const bool affords_rune_level =
      std::ranges::any_of(rune->items, [](const StatItemRune* item) { return item->btn_up->interactable(); });
  NotiBadges::Noti("stat_pn", affords_rune_level || User::data()->soul >= StatItemSoul::PriceCurrent());
}

void StatPanel::Btn_Help() { SimplePopup::Show("", nullptr, StringEx::L("help_stat")); }
