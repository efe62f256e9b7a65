/*
 * Dresses the title screen with music, version and the leaderboard kept in the preferences, and
 * shows the backend's notice in each frame. The start button stays hidden until the game manager's
 * `beforeInit` event swaps it for the loading sign.
 */
#include "game/startup/title_scene.h"

#include "battle/effects/idle_motion.h"
#include "foundation/data_ex.h"
#include "foundation/resources_store.h"
#include "game/device/bgm.h"
#include "game/gm.h"
#include "game/services/backend_mng.h"
#include "game/tables/game_data.h"
#include "meta/ranks/rank_item.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/prefs.h"

namespace {

constexpr int kTapsToWake = 16;

// The text was stored by an earlier read of the leaderboards. If it is missing or cannot be
// parsed, the list is empty and ShowRankers hides the board.
std::vector<RankData> StoredRankers() {
  try {
    return JsonHelper::ToArray<RankData>(Prefs::GetString(GameData::kRankersKey, "[]"));
  } catch (const JsonError&) {
    return {};
  }
}

}  // namespace

TitleScene* TitleScene::Instantiate() {
  return ResourcesStore::LoadTemplate("PrefabLibrary/title")->Instantiate().Get<TitleScene>();
}

void TitleScene::Start() {
  BGM::PlayRandom();
  txt_message->SetText("Loading...");
  txt_version->SetText(Format("v{0}", Device::kAppVersion));
  btn_start->node()->SetActive(false);
  go_title->SetActive(true);
  for (IdleScaler* breathing : go_title->GetAllInChildren<IdleScaler>()) breathing->SetEnabled(true);
  GM::inst()->beforeInit.Add(this, [this] {
    btn_start->node()->SetActive(true);
    go_loading->SetActive(false);
  });
  ShowRankers();
}

void TitleScene::Update() { txt_message->SetText(BackendMng::inst()->notice); }

void TitleScene::ShowRankers() {
  const std::vector<RankData> rankers = StoredRankers();
  rankItems = tr_rankers->GetAllInChildren<RankItem>();
  ShowStageBoard(rankItems, rankers);
  tr_rankers->SetActive(!rankers.empty());
}

void TitleScene::WakeReporter() {
  // The sixteenth tap opens the viewer. The count is not reset, so each later tap asks for it
  // again.
  if (++countWake >= kTapsToWake) LogViewer::Show();
}
