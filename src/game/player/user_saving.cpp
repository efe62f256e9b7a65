// Keeping the record stored, and what happens when the player leaves and returns.

#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/player/user.h"
#include "game/services/network_mng.h"
#include "game/tables/def.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "ui/toasts/toast_group.h"

namespace {

constexpr float kAutoSaveCheck = 30;

/// The player has been told that saves fail, and none has succeeded since.
bool has_warned = false;

/// A save that he did not ask for fails aloud only once, however long the trouble lasts.
void ReportUnsaved(bool with_toast) {
  if (Engine::has_quit() || (std::exchange(has_warned, true) && !with_toast)) return;
  ToastGroup::Alert(StringEx::L("failed_save"));
}

void ReportSaved(bool with_toast) {
  has_warned = false;
  Debug::Log("saved at " + DateTime::Now().ToString());
  if (with_toast) ToastGroup::Show(StringEx::L("Complete"));
}

}  // namespace

void User::Save(bool isToast) {
  User* user = existing();
  if (!user || !user->CanSave()) return;
  user->toast_after_save_ |= isToast;
  // Answers still arrive after the last frame, and may change the record.
  if (user->has_quit_) return user->SaveNow();
  if (!user->waiting_save_) user->waiting_save_ = user->StartRoutine(user->Co_SaveAtEndOfFrame());
}

void User::SaveAfterFrame(bool isToast) {
  if (Device::IsEditor()) return Save(isToast);
  inst()->InvokeReal(0.001f, [isToast] { Save(isToast); });
}

void User::SaveAndQuit() { Application::Quit(); }

Routine User::Co_SaveAtEndOfFrame() {
  co_await WaitEndOfFrame();
  SaveNow();
}

Routine User::Co_AutoSave() {
  while (true) {
    co_await WaitEx::GetReal(kAutoSaveCheck);
    // A stamp in the future means that the clock was set back, which must not stop the saving.
    if (std::abs((DateTime::Now() - data_->dt_saved).TotalMinutes()) >= Def::AutoSaveCycle) Save(false);
  }
}

void User::SaveNow() {
  waiting_save_.Stop();
  const bool with_toast = std::exchange(toast_after_save_, false);
  if (!CanSave()) return;
  // Quitting from the background keeps the stamp of the pause, so that the time since then counts as time away.
  if (!is_paused_) data_->dt_saved = DateTime::Now();
  const std::string json = data_->ToSavedText();
  if (isUsingServer) {
    NetworkMng::Call("user-save", with_toast, Fields{{"data", json}}, [with_toast](const WebRequest& answer) {
      if (answer.IsSuccess()) return ReportSaved(with_toast);
      // A call under the busy overlay has shown its own error.
      if (!with_toast) ReportUnsaved(false);
    });
  } else if (StoreLocally(json, isCryptClient, savePW)) {
    ReportSaved(with_toast);
  } else {
    ReportUnsaved(with_toast);
  }
}

bool User::StoreLocally(const std::string& json, bool enciphered, const std::string& password) {
  Prefs::SetString(saveKey, enciphered ? StringEx::Encrypt(json, password) : json);
  return Prefs::Save();
}

void User::BackUp() { NetworkMng::Func("user-backup", {}, false, Fields{{"data", data()->ToSavedText()}}); }

void User::Leave() {
  data_->device.clear();
  SaveNow();
}

void User::OnApplicationPause(bool paused) {
  is_paused_ = paused;
  if (!paused || !IsRegistered() || !IsFilled()) return;
  data_->dt_saved = dt_lastFocused = DateTime::Now();
  Leave();
  Resources::UnloadUnused();
}

void User::OnApplicationFocus(bool focused) {
  if (!focused || !IsRegistered() || !IsFilled()) return;
  data_->device = Device::UniqueId();
  const TimeSpan away = DateTime::Now() - dt_lastFocused;
  Debug::Log(Format("<color=cyan>{0} {1}</color>", dt_lastFocused.ToString(), away.ToString()));
  if (away > TimeSpan()) Debug::Log("<color=cyan>returned in " + TimeEx::ToFormattedString(away) + "</color>");
  GetOfflineReward(away.TotalSeconds());
  dt_lastFocused = DateTime::Now();
}

void User::OnApplicationQuit() {
  if (!std::exchange(has_quit_, true) && data_) Leave();
}

void User::OnDestroy() { OnApplicationQuit(); }
