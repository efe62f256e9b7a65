/*
 * Lists one row per race, where gold raises the level of its spirit. A row caches its level and
 * costs in Refresh, and Update compares them with the live gold and experience. After an upgrade
 * the panel sums the stats of all spirits, refreshes the hero and sets its badge from IsUpable.
 */
#include "meta/spirits/spirits_panel.h"

#include "battle/fighters/hero.h"
#include "foundation/number_ex.h"
#include "foundation/transform_ex.h"
#include "foundation/ui_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "game/tables/game_data.h"
#include "meta/collections/collection_rules.h"
#include "platform/format.h"
#include "ui/popups/noti_badges.h"
#include "ui/popups/simple_popup.h"
#include "ui/windows/um.h"

using Collections::hero;

void SpiritItem::Init(int id) {
  race = &GameData::meta().raceArr.at(id);
  node()->name = race->nick;
  img_icon->SetSprite(race->GetIcon());
  txt_name->SetText(race->GetName());
  Refresh();
}

int SpiritItem::experience() const { return hero().spr_exp.at(race->id); }
bool SpiritItem::IsUpable() const { return User::data()->gold >= reqGold && experience() >= reqExp; }

void SpiritItem::Refresh() {
  lv = hero().spr_lvs.at(race->id);
  reqGold = SpiritData::GoldToUpgrade(lv);
  reqExp = SpiritData::ExpToUpgrade(lv);
  node()->SetActive(experience() > 0);
  if (experience() <= 0) return;
  txt_level->SetText(Format("Lv.{0}", lv));
  txt_gold->SetText(Format("{0:n0}", reqGold));
  // No experience shown here equals -1, so Update redraws the count even when only the requirement
  // has changed.
  shown_experience_ = -1;
  Update();
}

void SpiritItem::Update() {
  if (!race) return;
  Collections::MarkShortage(*txt_gold, User::data()->gold >= reqGold);
  btn_up->SetInteractable(IsUpable());
  // Stores the present value and compares the former one, so the count and bar are rebuilt only on
  // a change.
  if (std::exchange(shown_experience_, experience()) == experience()) return;
  txt_count->SetText(Format("{0:n0} / {1:n0}k", experience(), reqExp / 1000));
  Collections::MarkShortage(*txt_count, experience() >= reqExp);
  UiEx::FillAmount(fill_count, static_cast<float>(experience()), static_cast<float>(reqExp));
}

void SpiritItem::Btn_Up() {
  if (!IsUpable() || !User::AddResource(Resource::kGold, -reqGold)) return;
  // Made before the level rises and called after the stats are refreshed, so that it spans the
  // change.
  const Action toast = Collections::PowerToast();
  Collections::AddTo(hero().spr_lvs.at(race->id), 1);
  // Must precede the panel's refresh, whose badge reads the costs cached here.
  Refresh();
  UM::Get<SpiritsPanel>()->Refresh();
  toast();
  UM::PlayUpAt(*img_icon->node());
  BackendMng::Log("up_spr", "id", race->id);
}

void SpiritItem::Btn_NextDesc() {
  SimplePopup::Show(race->GetName(), nullptr, Collections::DescribeLevel(race->ToStatStringAsSpirit(lv + 1), lv + 1));
}

void SpiritsPanel::Init() {
  UIWindow::Init();
  items = TransformEx::Pool<SpiritItem>(tr_content, static_cast<int>(GameData::meta().raceArr.size()));
  for (int id = 0; id < std::ssize(items); ++id) items[id]->Init(id);
  Refresh();
  GM::AddTimer(10, Guard([this] { RefreshNoti(); }));
}

void SpiritsPanel::Show() {
  UIWindow::Show();
  // Each row moves to the top in turn, so the last race in the sorted list ends up first.
  for (const Race& race : GameData::meta().raceSortedByUnlock) {
    items.at(race.id)->Refresh();
    items.at(race.id)->node()->SetAsFirstSibling();
  }
  // Going backwards keeps upgradable rows in id order: with 1 and 4, row 4 moves up first and row
  // 1 then lands above it.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if ((*item)->IsUpable()) (*item)->node()->SetAsFirstSibling();
  }
}

void SpiritsPanel::Hide() {
  UIWindow::Hide();
  if (didInit) RefreshNoti();
}

void SpiritsPanel::Refresh() {
  sumStat = SpiritData::PassiveStats(hero().spr_lvs);
  txt_total->SetText(sumStat.ToStringInfo());
  Hero::inst()->RefreshStat();
  RefreshNoti();
}

void SpiritsPanel::RefreshNoti() {
  NotiBadges::Noti(node()->name,
                   std::any_of(items.begin(), items.end(), [](SpiritItem* item) { return item->IsUpable(); }));
}
