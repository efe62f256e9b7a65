/*
 * Shows the two leaderboards from the shared game data and looks players up in them. Stored ranks
 * and stages count from 0 and are raised by one for display. A countdown in Seoul's time triggers
 * a new fetch of the data, after which the rows are filled again.
 */
#include "foundation/number_ex.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "meta/ranks/rank_item.h"
#include "meta/ranks/rank_panel.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

/// Seoul keeps no summer time.
constexpr int kSeoulHoursAhead = 9;

// Added as a double, so that the largest int does not overflow before the conversion.
int Next(int number) { return NumberEx::ToInt(number + 1.0); }

// Entries beyond the last row are dropped: 10 rows with 7 entries hide three, and 12 entries lose
// two.
void FillRows(const std::vector<Ref<RankItem>>& rows, const std::vector<RankData>& entries, const std::string& suffix) {
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->node()->SetActive(i < entries.size());
    if (i < entries.size()) rows[i]->Init(entries[i], suffix);
  }
}

// The result points into `entries` and holds only until that vector changes.
const RankData* FindNick(const std::vector<RankData>& entries, std::string_view nick) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [nick](const RankData& entry) { return entry.n == nick; });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void ShowStageBoard(const std::vector<Ref<RankItem>>& rows, std::vector<RankData> entries) {
  // Works on the by-value copy; raising the shared entries would add another stage at each
  // refresh.
  for (RankData& entry : entries) entry.p = Next(entry.p);
  FillRows(rows, entries, " " + StringEx::L("Stage"));
}

const Sprite* StrangersPortrait(std::string_view helm_id) {
  // Only digits may enter the resource path. Empty text needs its own test, since the search finds
  // no wrong character in it either.
  const bool is_number = !helm_id.empty() && helm_id.find_first_not_of("0123456789") == helm_id.npos;
  const Sprite* portrait = is_number ? Resources::LoadSprite("Hero-assets/h" + std::string(helm_id)) : nullptr;
  // A number without a picture also falls back to the plain helm.
  return portrait ? portrait : Resources::LoadSprite("Hero-assets/h0");
}

std::pair<std::string, int> RankData::GetRanker(std::string_view nick) {
  const RankData* by_stage = FindNick(GameData::inst()->rankers_stage, nick);
  const RankData* by_rating = FindNick(GameData::inst()->rankers_pvp, nick);
  if (by_stage && (!by_rating || by_stage->r > by_rating->r)) return {"Stage", by_stage->r};
  if (by_rating) return {"stage_pvp", by_rating->r};
  // -1 stands for a nick on neither board, since 0 is the first place.
  return {"", -1};
}

std::string Util::ClassifyTier(int total, int rank) {
  if (rank == 0) return "";
  // A smaller share is a better league: of 100 players, rank 5 is diamond, 30 silver and 80 dirt.
  // The bounds are exclusive, so rank 50 is still silver. Without the casts, integer division
  // would give 0 for any rank below the total.
  const float share = static_cast<float>(rank) / static_cast<float>(total);
  return Format("icon_league_{0}_0", share > 0.75f   ? "dirt"
                                     : share > 0.5f  ? "bronze"
                                     : share > 0.25f ? "silver"
                                     : share > 0.1f  ? "gold"
                                                     : "diamond");
}

void RankItem::Init(const RankData& data, const std::string& suffix) {
  img_icon->SetSprite(StrangersPortrait(data.h));
  // Escaped so that tags in a player's name show as text instead of formatting the row.
  txt_name->SetText(RichText::Escape(data.n));
  txt_rank->SetText(NumberEx::ToOrdinal(Next(data.r), "King"));
  txt_point->SetText(Format("{0:n0}{1}", data.p, suffix));
  txt_msg->SetText(RichText::Escape(data.m));
}

void RankPanel::Init() {
  UIWindow::Init();
  items_stage = tr_stage->GetAllInChildren<RankItem>();
  items_pvp = tr_pvp->GetAllInChildren<RankItem>();
  Refresh();
  Tap(0);
}

void RankPanel::Refresh() {
  ShowStageBoard(items_stage, GameData::inst()->rankers_stage);
  FillRows(items_pvp, GameData::inst()->rankers_pvp, " pt");
  const UserData& user = *User::data();
  txt_myRank->SetText(NumberEx::ToOrdinal(user.rank));
  // Raised by one like the points on the stage board, so that the two agree.
  txt_myScore->SetText(Format("{0:n0}", Next(user.stageHigh)));
  txt_myRank_pvp->SetText(NumberEx::ToOrdinal(user.rank_pvp));
  txt_myScore_pvp->SetText(Format("{0:n0}", user.mmr));
}

void RankPanel::Tap(int n) { User::ReportHigh("leader", n); }

void RankPanel::ReSetTime() {
  now = DateTime::UtcNow().AddHours(kSeoulHoursAhead);
  // Tomorrow's first time is the fallback. At 20:00 it stands, giving 01:54; at 10:00 the loop
  // replaces it with today's 13:54.
  target = now.Date().AddDays(1).AddHours(Hours.front()).AddMinutes(Min);
  for (const int hour : Hours) {
    const DateTime today = now.Date().AddHours(hour).AddMinutes(Min);
    // Strictly later, so that at 13:54 sharp the next target is 17:54 and not the moment just
    // reached.
    if (today > now) target = std::min(target, today);
  }
}

void RankPanel::Refresh_1s() {
  now = DateTime::UtcNow().AddHours(kSeoulHoursAhead);
  remaining = target - now;
  if (isActive()) {
    txt_remaining->SetText(TimeEx::ToFormattedString(remaining));
    Debug::Log(remaining.ToString());
  }
  // The countdown goes on while the window is hidden; only its text waits for the window to be
  // active.
  if (remaining > TimeSpan()) return;
  // Moved on before the fetch, so that the next tick finds time remaining and does not fetch
  // again.
  ReSetTime();
  GameData::FetchRunningMeta(Guard([this] {
    Refresh();
    if (isActive()) Show();
    Debug::Log("Refreshed");
  }));
}
