/*
 * Developer shortcuts that write straight into the player's record, plus a screenshot. Direct
 * writes bypass the collection windows, so the windows must total their sums again before the hero
 * refreshes, as his stats are copied from them.
 */
#include <filesystem>

#include "battle/fighters/hero.h"
#include "foundation/collection_ex.h"
#include "foundation/random_ex.h"
#include "game/player/user.h"
#include "meta/artifacts/artifacts_panel.h"
#include "meta/equipment/equip_panel.h"
#include "meta/gods/gods_panel.h"
#include "meta/spirits/spirits_panel.h"
#include "platform/files.h"
#include "platform/format.h"
#include "ui/windows/um.h"

namespace {

constexpr int kHighestDesign = 49;
constexpr const char* kCaptureFolder = "Screenshots";

// Leaves the window hidden, even if it was open before. The equipment window has its own name for
// the method that totals.
template <class Window>
void Recompute() {
  Window& window = *UM::Get<Window>();
  window.Show();
  if constexpr (std::is_same_v<Window, EquipPanel>) {
    window.RefreshTotal();
  } else {
    window.Refresh();
  }
  window.Hide();
}

void RecomputeCollections() {
  Recompute<EquipPanel>();
  Recompute<GodsPanel>();
  Recompute<ArtifactsPanel>();
  Recompute<SpiritsPanel>();
}

// Keeps each list's length, since entries are looked up by the ids of the tables.
void Fill(std::initializer_list<std::vector<int>*> lists, int value) {
  for (std::vector<int>* list : lists) list->assign(list->size(), value);
}

}  // namespace

void Hero::CheatItems() {
  // Stops at the cap: level 47 with a roll of 4 gives 49, not 51.
  for (int& level : data->equip_lvs) level = std::min(level + RandomEx::Random(0, 5), kHighestDesign);
  data->equip_now = data->equip_lvs;
  Fill({&data->god_lvs, &data->art_lvs, &data->spr_lvs}, 1);
  for (int& experience : data->spr_exp) experience += RandomEx::Random(0, 5000);
  RecomputeCollections();
  Refresh();
}

void Hero::CheatStat() {
  data->stat_soul += BasicStatLevel(10);
  CollectionEx::GetValueOrNew(User::data()->rcd_int, kAutoRegenItem, 1);
  Refresh();
}

void Hero::CheatReset() {
  data->stat_soul = BasicStatLevel(1);
  Fill({&data->equip_lvs, &data->equip_now, &data->god_lvs, &data->god_ehc, &data->art_lvs, &data->art_ehc,
        &data->spr_lvs, &data->spr_exp},
       0);
  RecomputeCollections();
  Refresh();
  // Boons are run out rather than erased. The next tick takes them below zero, and DropExpired
  // then removes one per tick with its toast, so three spell boons take three ticks.
  for (const auto& boon : data->spellBoons) boon->r = 0;
  for (const auto& boon : data->thrownBoons) boon->r = 0;
  for (const auto& spirit : data->spirits) spirit->r = 0;
  if (data->artifact) data->artifact->r = 0;
  if (data->god) data->god->r = 0;
}

void Hero::Screenshot() {
  const std::string folder = DataFolder::path() + "/" + kCaptureFolder;
  std::filesystem::create_directories(folder);
  // The name is exact to the second, so two captures within one second share a file name.
  Screen::SavePng(Screen::Capture(), Format("{0}/Screenshot_{1:yyyyMMdd_HHmmss}.png", folder, DateTime::Now()));
}
