// Getting the record into memory.

#include "foundation/data_ex.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/player/record_fitting.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "game/services/network_mng.h"
#include "game/startup/startup_failure.h"
#include "game/tables/game_data.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "ui/toasts/toast_group.h"

namespace {

// A record that does not come with the backend's time takes the device's clock as its login time.
DataLogin LoadedNow(UserData record) { return {std::move(record), TimeEx::ToLong(DateTime::UtcNow())}; }

// Offers `LoadOrNew` as the way to try again. The empty result can be returned straight from
// either loader, and `Co_Load` then never reaches `Begin`.
std::nullopt_t FailLoad(const std::string& cause) {
  StartupFailure::Report("failed_load", cause, User::LoadOrNew);
  return std::nullopt;
}

/// Keeps a record that cannot be read in a file that no save overwrites.
bool SetAside(const std::string& text) {
  const std::string path = DataFolder::path() + '/' + User::saveKey;
  // Both steps must succeed, since the caller goes on to a new record only when the old text is
  // kept.
  return Files::WriteAtomically(path, text) && Files::SetAside(path);
}

}  // namespace

void User::LoadOrNew() { inst()->StartRoutine(inst()->Co_Load()); }

// Picks one source for the record and starts play only if that gave one. After a failed first load
// `data()` stays null and `CanSave` refuses, so an empty record cannot replace the stored one.
Routine User::Co_Load() {
  std::optional<DataLogin> login;
  if (Device::IsEditor() && isNewData) {
    login = LoadedNow(UserData::Default());
    if (isSkipTutorial) login->user->tut = -1;
  } else if (isUsingServer) {
    login = co_await LoadFromServer();
  } else {
    login = LoadFromClient();
  }
  if (login) Begin(std::move(*login));
}

Task<std::optional<DataLogin>> User::LoadFromServer() {
  const Fields fields{{"uid", Device::UniqueId()}};
  const WebRequest answer = co_await NetworkMng::FuncAsync("user-load", true, fields);
  if (!answer.IsSuccess()) {
    ToastGroup::Alert("Error");
    co_return FailLoad(answer.Problem());
  }

  DataLogin login;
  try {
    // An answer that cannot be parsed counts as a failed load. Taking it for a new player would
    // let the next save overwrite his progress.
    login = DataEx::ToObject<DataLogin>(answer.body());
  } catch (const JsonError& error) {
    co_return FailLoad(error.what());
  }
  // A successful answer without a record means a new player, unlike the failures above.
  if (!login.user) {
    if (!Device::IsEditor()) NetworkMng::Func("user-counter", {}, false, Fields{});
    login = LoadedNow(UserData::Default());
  } else if (!login.user->device.empty() && login.user->device != Device::UniqueId()) {
    // `device` names the device that holds the record, and `Leave` clears it. An empty one is free
    // to take, and the same device may load again after it ended without leaving.
    ToastGroup::Alert(StringEx::L("Simultaneouslogin"));
    co_return FailLoad(StringEx::L("Simultaneouslogin"));
  }
  // The claim is made in memory and reaches the backend with the next save.
  login.user->device = Device::UniqueId();
  co_return login;
}

std::optional<DataLogin> User::LoadFromClient() const {
  if (!Prefs::HasKey(saveKey)) return LoadedNow(UserData::Default());
  const std::string stored = Prefs::GetString(saveKey);
  try {
    const std::string text = isCryptClient ? StringEx::Decrypt(stored, savePW) : stored;
    Debug::Log(StringEx::TagColor(text, "cyan"));
    return LoadedNow(UserData::FromSavedText(text));
  } catch (const std::runtime_error& error) {
    Debug::LogError(Format("The stored record cannot be read: {0}", error.what()));
    // If the unreadable text could not be kept elsewhere, the load fails, because saving a new
    // record would overwrite the only copy.
    if (!SetAside(stored)) return FailLoad(error.what());
    return LoadedNow(UserData::Default());
  }
}

// The order matters. `Replace` comes first because the rest reads the record. The offline reward
// counts from the old `dt_saved`, and the day check needs the old `lastLogin`, so `StampLogin`
// must follow both.
void User::Begin(DataLogin login) {
  Replace(std::move(*login.user));
  CheckBlackUser();
  // A player still in the tutorial gets neither the offline reward nor the daily one.
  if (data_->IsTutorialOver()) {
    const TimeSpan away = TimeEx::ToDateTime(login.now) - data_->dt_saved;
    Debug::Log(Format("<color=cyan>{0} min</color>", away.TotalMinutes()));
    GetOfflineReward(away.TotalSeconds());
    CheckDateChanged(login.now);
  }
  data_->active = true;
  StampLogin(login.now);
  dt_lastFocused = DateTime::Now();
  ListenDB();
  StartRoutine(Co_AutoSave());
}

void User::Replace(UserData record) {
  // Saving requires a nickname, so a record without one would never be stored.
  if (record.nick.empty()) record.nick = UserData::DefaultNick();
  inst()->data_ = std::move(record);
  UpdateDataForNewVersion();
}

void User::UpdateDataForNewVersion() {
  FitToTables(*data(), GameData::meta());
  for (const auto& [id, item] : GameData::meta().iap) {
    // Stamps that are already there stay, so running this again does not restart or clear a
    // purchase.
    if (data()->dts_iap.contains(id)) continue;
    // The stamp of an item that pays daily says until when it does, so one that was never bought has none.
    if (item.duration != 0) {
      data()->dts_iap[id] = {};
    } else if (item.priceType == IAPMeta::KEY_TIME) {
      // An item priced in time gets the present moment when the record first meets it.
      data()->dts_iap[id] = DateTime::Now();
    }
  }
}

void User::CheckBlackUser() {
  if (!data()->black.empty()) return QuitWithAlert("No permission : " + data()->black);
  BackendMng& backend = *BackendMng::inst();
  // The answer comes later, so play may already have begun when it arrives.
  backend.GetRTDB("black/" + *backend.user, [](const std::optional<std::string>& json) {
    if (!json) return;
    const Json reason = Json::Parse(*json);
    // A JSON string is shown without its quotes; another kind of value is shown as its raw text.
    // An empty string does not quit.
    data()->black = reason.IsString() ? reason.AsString() : *json;
    if (!data()->black.empty()) QuitWithAlert("No Permission : " + data()->black);
  });
}

void User::ListenDB() {
  // The flag is set last, only when the other conditions let the call through. Set earlier, a call
  // during the tutorial would block the one that `ReportFinishTutorial` makes.
  if (!data()->IsTutorialOver() || data()->dt_saved == DateTime() || std::exchange(inst()->has_listener_, true)) return;
  BackendMng& backend = *BackendMng::inst();
  backend.ListenDB("users", *backend.user, [](const auto&) { inst()->isListening = true; });
}
