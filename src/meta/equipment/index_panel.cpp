/*
 * Fills a shared pool of cells with the designs of one equipment type and runs a cell's callback
 * when it is clicked. The caller fills the cells first and then calls Show, which hides those past
 * the wanted length.
 */
#include "meta/equipment/index_panel.h"

#include "foundation/string_ex.h"
#include "foundation/transform_ex.h"
#include "game/records/hero_data.h"
#include "game/tables/game_data.h"
#include "meta/collections/collection_rules.h"

void EquipMeta::InitToIndexItem(IndexItem* item, int type, std::function<void()> cb) const {
  item->Init();
  item->img_icon->SetSprite(GetIcon(static_cast<EquipType>(type)));
  const bool is_worn = Collections::hero().equip_now.at(type) == id;
  item->txt_name->SetText(is_worn ? StringEx::TagColor(StringEx::L("Equipped"), "lime") : "");
  // Set after Init, which clears it.
  item->cb = std::move(cb);
}

void IndexItem::Init() {
  img_icon->node()->SetActive(true);
  cb = {};
}

void IndexItem::InitLock() {
  Init();
  img_icon->SetColor(Colors::kBlack);
  txt_name->SetText("");
}

void IndexItem::InitEmpty() {
  InitLock();
  img_icon->node()->SetActive(false);
}

void IndexItem::OnClick() {
  // Runs a copy, so the action may replace or clear cb while it runs.
  if (const Action action = cb) action();
}

void IndexPanel::Init() {
  UIWindow::Init();
  // One pool serves the types in turn, so it is as long as the longest table.
  size_t longest = 0;
  for (const auto& [type, name] : EnumEx::Members<EquipType>())
    longest = std::max(longest, GameData::meta().EquipTable(type).size());
  items = TransformEx::Pool<IndexItem>(tr_content, static_cast<int>(longest));
  for (size_t i = 0; i < items.size(); ++i) items[i]->node()->name = std::to_string(i);
}

void IndexPanel::Show(const std::string& title, int length) {
  UIWindow::Show();
  txt_title->SetText(StringEx::L(title));
  for (int i = 0; i < std::ssize(items); ++i) items[i]->node()->SetActive(i < length);
  scrollRect->SetVerticalPosition(0);
}
