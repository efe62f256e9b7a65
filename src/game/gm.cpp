/*
 * Runs the start-up sequence, then keeps shared timers and the time scale. Co_Start waits in turn
 * for the services, the user, the tables that depend on the user, the accepted terms and the end
 * of the title, raising its events along the way. Callbacks with the same period share one
 * routine, and the time scale is worked out again whenever a factor changes.
 */
#include "game/gm.h"

#include "foundation/wait_ex.h"
#include "game/device/settings.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "game/startup/term_panel.h"
#include "game/startup/title_scene.h"
#include "game/tables/game_data.h"
#include "meta/quests/activate_with_level.h"
#include "meta/quests/guide_quest.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/log.h"
#include "ui/popups/fade.h"

namespace {

void CountPlayTime() {
  ++User::data()->time;
  ++User::data()->time_m;
  User::inst()->dt_lastFocused = DateTime::Now();
}

Routine Co_Timer(const std::deque<Action>* callbacks, Wait period) {
  while (true) {
    co_await period;
    // The count is taken before the loop, so a callback added during this tick first runs at the
    // next one. The deque keeps the running callback in place while another is appended.
    for (size_t i = 0, count = callbacks->size(); i < count; ++i) (*callbacks)[i]();
  }
}

}  // namespace

void GM::Awake() {
  SceneSingleton::Awake();
  Application::SetTargetFrameRate(Settings::FrameRate());
  Device::KeepScreenAwake(true);
}

void GM::Start() { StartRoutine(Co_Start()); }

Routine GM::Co_Start() {
  Fade::Dim(Colors::kBlack);
  // Without a title, as in the editor, the later wait for its end is fulfilled from the start.
  const Ref<TitleScene> title = Device::IsEditor() ? nullptr : TitleScene::Instantiate();
  // However fast the services answer, every start hook must have had its turn to subscribe.
  co_await WaitFrame();

  const BackendMng& backend = *BackendMng::inst();
  const GameData& tables = *GameData::inst();
  co_await WaitUntil([&] { return backend.didFetchConfig && backend.IsSignedIn() && tables.didInitMeta; });
  // Comes after sign-in and the tables, and before FetchAfterUser, which needs the user.
  User::LoadOrNew();
  co_await WaitUntil(User::WasInit);
  GameData::FetchAfterUser();
  co_await WaitUntil([&] { return tables.didFetchedRunningMeta; });
  if (!TermPanel::CheckTerm()) TermPanel::Instantiate()->Show({});
  co_await WaitUntil(TermPanel::CheckTerm);

  beforeInit();
  co_await WaitUntil([&] { return !title; });
  ActivateWithLevel::Refresh_Tut();
  ActivateWithLevel::Refresh_Stage();
  onInit();
  onInit2();
  has_started_ = true;
  // Added only now, so that play time does not count the loading. It runs on game time and stands
  // still while the scale is 0.
  AddTimer(1, CountPlayTime);
  GuideQuest::I->Scenario();
  RemoveBannedObjects();
}

void GM::RemoveBannedObjects() const {
  for (const std::string& entry : banObjects) {
    const size_t colon = entry.find(':');
    // An entry without a colon, or with a parent or child that is not found, is passed over.
    // "A:B/C" looks for "B/C" below "A".
    Node* parent = colon == std::string::npos ? nullptr : Scene::Find(entry.substr(0, colon));
    if (Node* banned = parent ? parent->Find(entry.substr(colon + 1)) : nullptr) banned->Destroy();
  }
}

void GM::Join(Timers& by_period, Wait period, Action cb) {
  std::deque<Action>& callbacks = by_period[period.seconds];
  callbacks.push_back(std::move(cb));
  // Only the first callback of a period starts a routine; a second one would call them all twice
  // per period. The pointer stays valid because map entries do not move when others are added.
  if (callbacks.size() == 1) StartRoutine(Co_Timer(&callbacks, period));
}

void GM::AddTimer(float sec, Action cb) { inst()->Join(inst()->timers, WaitEx::GetWait(sec), std::move(cb)); }

void GM::AddTimerReal(float sec, Action cb) {
  Debug::Log(Format("Real-time timer of {0} s", sec));
  inst()->Join(inst()->timersReal, WaitEx::GetReal(sec), std::move(cb));
}

void GM::AddTimeSlower(const Node* go, float time) {
  // One factor per node: registering again replaces the earlier one.
  inst()->timeSlower[go] = time;
  RefreshTimescale();
}

void GM::RemoveTimeSlower(const Node* go) {
  // Windows let go of their factor while the scene is torn down, too.
  if (GM* gm = existing()) gm->timeSlower.erase(go);
  RefreshTimescale();
}

void GM::ResetTimeSlower() {
  inst()->timeSlower.clear();
  RefreshTimescale();
}

void GM::RefreshTimescale() {
  float scale = 1;
  if (const GM* gm = existing()) {
    // Factors of 0.5 and 0.2 give 0.2, and one above 1 changes nothing. With no GM or no factors
    // the scale is 1.
    for (const auto& [go, factor] : gm->timeSlower) scale = std::min(scale, factor);
  }
  Time::SetScale(scale);
}
