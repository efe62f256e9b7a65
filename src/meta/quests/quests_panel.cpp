/*
 * Builds a row for each daily and repeating quest and keeps its claim state in step with the
 * player's record. Rows cache that state in `isAble`, and the panel derives the badges from these
 * flags alone, so a row has to be refreshed before `CheckNoti` runs. A claim raises the counter
 * `l`, which closes a daily quest and moves the target of a repeating one.
 */
#include "meta/quests/quests_panel.h"

#include "foundation/number_ex.h"
#include "foundation/string_ex.h"
#include "foundation/transform_ex.h"
#include "foundation/ui_ex.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "game/tables/game_data.h"
#include "ui/popups/noti_badges.h"
#include "ui/widgets/ui_util.h"
#include "ui/windows/um.h"

using StringEx::L;

namespace {

template <class Row>
void MakeRows(Node* list, const Template* row_template, OrderedMap<std::string, QuestMeta>& quests,
              OrderedMap<std::string, Ref<Row>>& rows) {
  TransformEx::Pool(list, row_template, static_cast<int>(quests.size()));
  for (auto& [id, quest] : quests) {
    // The number of rows made so far is the index of the next free child, so `rows` must start out
    // empty.
    Node& place = list->child(static_cast<int>(rows.size()));
    place.name = id;
    (rows[id] = place.Get<Row>())->Init(quest);
  }
}

bool AnyAble(const auto& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.second->isAble; });
}

}  // namespace

void QuestRow::Init(QuestMeta& quest) {
  // Set before `Refresh`, because the record and the target are both looked up through `meta`.
  meta = &quest;
  icon_reward->SetSprite(UIUtil::GetIcon(quest.r));
  txt_rcount->SetText(std::to_string(quest.n));
  node()->SetActive(true);
  Refresh();
}

void QuestRow::RefreshAble() {
  isAble = data().v >= Target() && IsOpen();
  if (isAble) NotiBadges::Noti("quest", true);
}

void QuestRow::Refresh() {
  RefreshAble();
  txt_title->SetText(L("q_" + meta->id));
  UiEx::FractionalText(txt_progress, data().v, Target());
  UiEx::FillAmount(img_progress, static_cast<float>(data().v), static_cast<float>(Target()));
  btn_reward->SetInteractable(isAble);
}

void QuestRow::GetReward() {
  if (!meta) return;
  // Counted first, so that the refresh below already sees the quest closed or its next target.
  ++data().l;
  User::GetReward(*meta, L("q_" + meta->id));
  Refresh();
  // The row can only switch "quest" on; this call is what clears the badges after the last claim.
  UM::Get<QuestsPanel>()->CheckNoti();
  BackendMng::Log(EventPrefix() + meta->id);
}

QuestData& QuestItem::data() const { return User::data()->dq[meta->id]; }
int QuestItem::Target() const { return meta->req; }
bool QuestItem::IsOpen() const { return data().l == 0; }

void QuestItem::Refresh() {
  QuestRow::Refresh();
  go_completed->SetActive(!IsOpen());
}

QuestData& QuestRepeatingItem::data() const { return User::data()->rq[meta->id]; }
// Progress is not used up by a claim: with `req` 10 the targets are 10, 20, 30, so a `v` of 25
// allows two claims. The 1.0 makes the arithmetic floating-point, which keeps it from overflowing
// an int.
int QuestRepeatingItem::Target() const { return NumberEx::ToInt(meta->req * (data().l + 1.0)); }

void QuestRepeatingItem::Refresh() {
  QuestRow::Refresh();
  // The base class has just written the title anew, so the suffix does not pile up.
  txt_title->SetText(txt_title->text() + Format(" Lv.{0}", data().l + int64_t{1}));
}

void QuestsPanel::Init() {
  UIWindow::Init();
  MakeRows(tr_daily, rowTemplate, GameData::meta().dq, daily);
  MakeRows(tr_repeating, rowTemplate, GameData::meta().rq, repeating);
  CheckNoti();
}

void QuestsPanel::Show() {
  UIWindow::Show();
  for (const auto& [id, row] : daily) {
    row->Refresh();
    // Each claimable row moves to the top in turn, so the last of them in table order ends up
    // first.
    if (row->isAble) row->node()->SetAsFirstSibling();
    if (!row->IsOpen()) row->node()->SetAsLastSibling();
  }
  for (const auto& [id, row] : repeating) {
    row->Refresh();
    if (row->isAble) row->node()->SetAsFirstSibling();
  }
  CheckNoti();
}

void QuestsPanel::CheckNoti() {
  NotiBadges::Noti("daily", AnyAble(daily));
  NotiBadges::Noti("repeating", AnyAble(repeating));
  NotiBadges::Noti("quest", AnyAble(daily) || AnyAble(repeating));
}

void QuestsPanel::RefreshRows(const std::string& id) {
  const Ref<QuestsPanel> panel = UM::Get<QuestsPanel>();
  if (!panel) return;
  if (const auto* row = panel->daily.Find(id)) (*row)->RefreshAble();
  if (const auto* row = panel->repeating.Find(id)) (*row)->RefreshAble();
}
