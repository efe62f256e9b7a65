/*
 * Runs the rows that raise one stat each, paid in soul or runes. The node's name picks the stat's
 * field in the record, its title and its icon, so it must match a field name. A purchase takes the
 * payment first, then changes the level, refreshes the hero and redraws all rows of its kind,
 * because spending affects what the others can afford.
 */
#include "meta/stats/stat_items.h"

#include "battle/fighters/hero.h"
#include "foundation/data_ex.h"
#include "foundation/number_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "game/device/sfx.h"
#include "game/player/user.h"
#include "meta/stats/stat_panel.h"
#include "ui/dialogs/message_box.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

namespace {

constexpr int kLoweringGems = 1;

void TellNotEnough() { ToastGroup::Show(StringEx::L("NotEnoughResource")); }

}  // namespace

void StatItem::ManualRefresh() {
  txt_title->SetText(StringEx::L(node()->name));
  icon->SetSprite(ResourcesStore::LoadSprite("Icons/stat_" + node()->name));
}

void StatItem::ShowLevel(int level) {
  const std::string& stat = node()->name;
  // Each level adds 1, save for hp and rgn, which have their own factors. The product is taken in
  // 64 bits so that a high level does not overflow it.
  const std::string gain = stat == "rgn"
                               ? Format("{0:f1}", static_cast<float>(level) * BasicStatLevel::RgnByStat)
                               : Format("{0:n0}", int64_t{level} * (stat == "hp" ? BasicStatLevel::HpByStat : 1));
  txt_lv->SetText(Format("<b>Lv.{0}</b> <color=white>+{1}</color>", level, gain));
}

void StatItem::CelebrateLevelUp() const {
  SFX::Play("tong");
  UM::PlayUpAt(*icon->node());
}

BigNumber StatItemSoul::GetPriceToLevelUp(int lv) {
  // The base grows by 100 a level and is raised by a percentage one below the level, so level 11
  // costs 1100 plus 10 percent, or 1210.
  return BigNumber(int64_t{100} * lv).IncreasePercent(static_cast<float>(lv - 1));
}

BigNumber StatItemSoul::PriceCurrent() { return GetPriceToLevelUp(User::data()->lv_soul); }

int StatItemSoul::Level() const { return DataEx::GetField<int>(User::data()->hero.stat_soul, node()->name); }

void StatItemSoul::Refresh() {
  ShowLevel(Level());
  btn_up->SetInteractable(User::data()->soul >= PriceCurrent());
  btn_down->SetInteractable(CanLower());
}

void StatItemSoul::Btn_Up() {
  if (!User::AddResourceBig(Resource::kSoul, -PriceCurrent())) return TellNotEnough();
  ChangeLevel(1);
  // lv_soul is current here because ChangeLevel refreshes the soul panel, which totals the levels
  // anew.
  User::ReportHigh("lv", User::data()->lv_soul);
  CelebrateLevelUp();
}

void StatItemSoul::Btn_Down() {
  MessageBox& box = MessageBox::Show(StringEx::L("DowngradeStat?"), Resource::Gem(-kLoweringGems), [this] {
    ChangeLevel(-1);
    SFX::Play("failed");
    UM::PlayDownAt(*icon->node());
  });
  // The level may change while the box is open, and a stat must not drop below 1.
  box.still_valid = [this] { return CanLower(); };
}

void StatItemSoul::ChangeLevel(int step) {
  DataEx::IncrementField(User::data()->hero.stat_soul, node()->name, step);
  Hero::inst()->RefreshStat();
  UM::Get<StatPanel>()->soul->Refresh();
}

// One rune at level 0; at level 9 the power is 10 to the 1.3, just under 20, before ToInt makes it
// whole.
int StatItemRune::GetPriceToLevelUp(int lv) { return NumberEx::ToInt(NumberEx::Pow(lv + 1, 1.3f)); }

int StatItemRune::Level() const { return DataEx::GetField<int>(User::data()->hero.stat_rune, node()->name); }

void StatItemRune::Refresh() {
  const int price = GetPriceToLevelUp(Level());
  ShowLevel(Level());
  txt_price->SetText(std::to_string(price));
  btn_up->SetInteractable(User::data()->rune >= price);
}

void StatItemRune::Btn_Up() {
  if (!User::AddResource(Resource::kRune, -GetPriceToLevelUp(Level()))) return TellNotEnough();
  DataEx::IncrementField(User::data()->hero.stat_rune, node()->name, 1);
  Hero::inst()->RefreshStat();
  UM::Get<StatPanel>()->rune->Refresh();
  CelebrateLevelUp();
}
