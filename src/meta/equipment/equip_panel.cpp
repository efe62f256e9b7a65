/*
 * Lets the player raise each type of equipment with coins and choose which unlocked design to
 * wear. Levels, coins and worn designs live in the hero's record, and the rows read and write them
 * in place. After a level-up, the row's Refresh rebuilds its passive sum, RefreshTotal adds up the
 * rows, and then the hero's stats are refreshed.
 */
#include "meta/equipment/equip_panel.h"

#include "battle/fighters/hero.h"
#include "battle/slots/thrown_slot.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "foundation/ui_ex.h"
#include "game/records/hero_data.h"
#include "game/services/backend_mng.h"
#include "game/tables/def.h"
#include "game/tables/game_data.h"
#include "meta/collections/collection_rules.h"
#include "meta/equipment/enhance_panel.h"
#include "meta/equipment/index_panel.h"
#include "meta/main_screen/main_scene_panel.h"
#include "ui/popups/noti_badges.h"
#include "ui/popups/simple_popup.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

using Collections::hero;
using StringEx::L;

namespace {

constexpr int kIndexColumns = 6;

std::string NameOf(int type) { return EnumEx::Name(static_cast<EquipType>(type)); }

/// The row of a design, or the nearest that the table has.
const EquipMeta& Design(const OrderedMap<int, EquipMeta>& table, int id) {
  // Ids run from 0, so in a table of 10 rows id 12 gives row 9 and id -1 gives row 0.
  return table.at(std::clamp(id, 0, static_cast<int>(table.size()) - 1));
}

}  // namespace

std::pair<EquipType, int> EquipMeta::Gacha(float bet, bool adding) {
  const auto type = RandomEx::SampleEnum<EquipType>();
  const int count = Collections::DrawCount(bet);
  // Without adding, the draw is only reported and the record stays as it was.
  if (adding) Collections::AddTo(hero().equip_inv.at(static_cast<int>(type)), count);
  return {type, count};
}

void EquipMeta::CoinToSlot(ItemSlot* slot, int type, int count) {
  const auto kind = static_cast<EquipType>(type);
  Collections::FillSlot(slot, Design(GameData::meta().EquipTable(kind), hero().equip_lvs.at(type)).GetIcon(kind),
                        count);
}

// Returns a reference into the record, so writing through it changes the player's data at once.
int& EquipItem::level() const { return hero().equip_lvs.at(type); }
int& EquipItem::coins() const { return hero().equip_inv.at(type); }

void EquipItem::Init(int equip_type, const OrderedMap<int, EquipMeta>& table) {
  type = equip_type;
  metas = &table;
  txt_type->SetText(L(NameOf(type)));
  icon_coin->SetSprite(ResourcesStore::LoadSprite("Icons/icon_" + NameOf(type)));
  Refresh();
}

void EquipItem::Refresh() {
  // A worn id that the table lacks is shown as design 0.
  const EquipMeta& worn = metas->at(metas->contains(hero().equip_now.at(type)) ? hero().equip_now.at(type) : 0);
  img_icon->SetSprite(worn.GetIcon(static_cast<EquipType>(type)));
  txt_name->SetText(L(NameOf(type)));
  txt_lv->SetText(Format("Lv.{0}", level()));
  txt_chance->SetText(Format("{0}%", Def::GetChanceToEnhance(level())));
  txt_desc->SetText(worn.ToStringInfo());

  const int needed = EquipMeta::ReqShardToUp(level());
  UiEx::FractionalText(txt_count, coins(), needed);
  UiEx::FillAmount(fill_count, static_cast<float>(coins()), static_cast<float>(needed));

  passive = {};
  // Counts the rows below the level: level 3 adds rows 0, 1 and 2, and level 0 adds nothing. The
  // design worn plays no part.
  for (const auto& [row_level, row] : *metas) {
    if (row_level < level()) passive += row;
  }
}

// IsUpable asks this before IsNextAble, so the count keeps its colour up to date even on the last
// design.
bool EquipItem::IsPayable() {
  return Collections::MarkShortage(*txt_count, coins() >= EquipMeta::ReqShardToUp(level()));
}
bool EquipItem::IsNextAble() const { return level() < std::ssize(*metas) - 1; }

void EquipItem::Update() {
  if (metas) btn_up->SetInteractable(IsUpable());
}

void EquipItem::Btn_Up() {
  if (!IsUpable()) return;
  // Kept from before the roll, because a success raises the level while the window still needs the
  // old one.
  const int lv = level(), chance = Def::GetChanceToEnhance(lv);
  const Sprite* old_picture = img_icon->sprite();
  // The coins go whether or not the roll succeeds.
  coins() -= EquipMeta::ReqShardToUp(lv);
  const bool is_success = RandomEx::Percent(chance, 100);
  const Action toast = is_success ? Collections::PowerToast() : nullptr;
  if (is_success) ChangeEquip(++level());
  // Must come before RefreshTotal, which adds up the passive that this rebuilds. It also sets the
  // new picture that is handed to the window.
  Refresh();
  UM::Get<EnhancePanel>()->Show(old_picture, lv, "", static_cast<float>(chance), is_success, img_icon->sprite(), toast);
  if (is_success) {
    UM::Get<EquipPanel>()->RefreshTotal();
    Hero::inst()->RefreshStat();
    Hero::inst()->RefreshSkin();
  }
  BackendMng::Log("up_equ");
}

void EquipItem::ChangeEquip(int id) {
  // Only the look changes here; the passive sum follows the level.
  hero().equip_now.at(type) = id;
  Hero::inst()->RefreshSkin();
  UM::Scene<MainScenePanel>()->Refresh_Profile();
}

void EquipItem::Btn_NextDesc() {
  const std::string next = IsNextAble() ? Design(*metas, level() + 1).ToStringInfo() : L("None");
  SimplePopup::Show(L("Next?"), nullptr, L("Owning Effect") + "\n" + next);
}

void EquipItem::Btn_Index() {
  const Ref<IndexPanel> index = UM::Get<IndexPanel>();
  const int rows = static_cast<int>(metas->size());
  for (int id = 0; id < rows; ++id) {
    IndexItem& cell = *index->items.at(id);
    metas->at(id).InitToIndexItem(&cell, type, [this, index, id] {
      index->Hide();
      ChangeEquip(id);
      ToastGroup::Show(L("FinishChange"));
      Refresh();
      BackendMng::Log(Format("equip_{0}", type), "id", id);
    });
    // InitLock drops the callback set above, so a locked design can't be chosen. Unlocked cells
    // are whitened because the types share the cells, which may still be black from another one.
    id > level() ? cell.InitLock() : cell.img_icon->SetColor(Colors::kWhite);
  }
  // Shows whole rows of 6: level 7 gives 8 / 6 * 6 + 6 = 12 cells, and level 5 also gives 12, a
  // full row ahead. The table's size is the cap.
  index->Show(NameOf(type),
              std::min(rows, (std::min(level(), rows) + 1) / kIndexColumns * kIndexColumns + kIndexColumns));
}

void EquipPanel::Init() {
  UIWindow::Init();
  items = tr_content->GetAllInChildren<EquipItem>();
  const MetaData& meta = GameData::meta();
  // Helm and armour take each other's table, here as in an opponent's sums.
  const OrderedMap<int, EquipMeta>* tables[] = {&meta.weapon, &meta.thrown, &meta.sub, &meta.armor,
                                                &meta.helm,   &meta.neck,   &meta.ring};
  // The position in the array is the type.
  for (int type = 0; type < std::ssize(tables); ++type) items.at(type)->Init(type, *tables[type]);
  RefreshTotal();
  UM::Scene<MainScenePanel>()->thrown_slot->Init();
}

void EquipPanel::Show() {
  UIWindow::Show();
  for (EquipItem* item : items) item->Refresh();
}

void EquipPanel::Hide() {
  UIWindow::Hide();
  if (!didInit) return;
  RefreshNoti();
  UM::Scene<MainScenePanel>()->thrown_slot->Init();
}

void EquipPanel::RefreshTotal() {
  sumBuff = {};
  for (const EquipItem* item : items) sumBuff += item->passive;
  txt_total->SetText(sumBuff.ToStringInfo());
  RefreshNoti();
}

void EquipPanel::RefreshNoti() {
  NotiBadges::Noti(node()->name,
                   std::any_of(items.begin(), items.end(), [](EquipItem* item) { return item->IsUpable(); }));
}
