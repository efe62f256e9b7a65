/*
 * Runs two reward popups. `RewardMsg` keeps a queue whose front entry is on show until `ESC`
 * removes it. `RewardsMsg` shows a batch: `iter` counts the slots handed out, and `Show` displays
 * those and sets it back to 0.
 */
#include "ui/popups/reward_msg.h"

#include "game/records/resource.h"
#include "platform/format.h"
#include "ui/widgets/item_slot.h"
#include "ui/widgets/ui_util.h"

void RewardMsg::Enqueue(const std::string& s, const Resource& r) { Add({s, r.r, r.n, r.b.value_or(0)}); }

void RewardMsg::Add(DataRewardMsg entry) {
  node()->SetActive(true);
  queue.push_back(std::move(entry));
  // With more than one queued, the front entry is still up, and `ESC` reaches this one in its
  // turn.
  if (queue.size() == 1) Show();
}

void RewardMsg::Show() {
  if (queue.empty()) return;
  const DataRewardMsg& entry = queue.front();
  // Showing it anew restarts its appearance.
  frame->SetActive(false);
  frame->SetActive(true);
  txt->SetText(entry.msg);
  const bool has_amount = entry.count_big != 0 || entry.count != 0;
  img_rsc->node()->SetActive(has_amount);
  txt_rsc->node()->SetActive(has_amount);
  if (!has_amount) return;
  img_rsc->SetSprite(UIUtil::GetIcon(entry.type));
  txt_rsc->SetText(entry.count_big != 0 ? entry.count_big.ToString() : Format("{0:n0}", entry.count));
}

void RewardMsg::ESC() {
  if (!queue.empty()) queue.pop_front();
  queue.empty() ? node()->SetActive(false) : Show();
}

void RewardsMsg::Init() {
  TemplateSingleton::Init();
  items = tr_content->GetAllInChildren<ItemSlot>();
}

void RewardsMsg::InitToNextSlot(const std::string& type, int cnt) {
  // Throws `std::out_of_range` when a batch needs more slots than `items` holds.
  ItemSlot& next = *GetNextSlot();
  next.NormalSlotBase();
  next.img_frame->SetColor(Colors::kBlack);
  next.SetIcons(UIUtil::GetIcon(type));
  next.txt_5->SetText(Format("x{0:n0}", cnt));
}

void RewardsMsg::Show(const std::string& msg) {
  node()->SetActive(true);
  txt->SetText(msg);
  // With 3 slots filled, 0 to 2 are shown and the others hidden, including those left from a
  // larger batch.
  for (size_t i = 0; i < items.size(); ++i) items[i]->SetActive(i < iter);
  iter = 0;
}
