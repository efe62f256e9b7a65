#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/big_number.h"
#include "foundation/singleton.h"
#include "game/records/resource.h"
#include "game/records/user_data.h"

/// The player: holds the record, and is the only way to change a balance.
class User : public PersistentSingleton<User> {
 public:
  /// The key of the local record in the stored settings.
  static constexpr const char* saveKey = "Reporter";

  /// The record is kept by the backend, or else in the stored settings, there enciphered with `savePW` if wanted.
  bool isUsingServer = true, isCryptClient = false;
  std::string savePW;
  /// Each new day also sends a backup.
  bool isBackUp = true;
  /// In the development mode: start from a new record, and with the guide quest over.
  bool isNewData = false, isSkipTutorial = false;
  /// The listener on the player's document has delivered.
  bool isListening = false;
  /// Nothing is saved while it is set.
  bool isForceQuit = false;
  /// When the game last went to the background or counted play time.
  DateTime dt_lastFocused = DateTime::Now();
  Event<> onChangeTask, onChangeNick, onChangeEXP;

  /// Null until the record is loaded.
  static UserData* data();
  /// A record is loaded and has a nickname.
  static bool IsFilled();
  static bool WasInit() { return IsFilled(); }

  // Balances. A spend that the balance cannot cover shows a toast, changes nothing and gives false.

  static bool AddResource(const std::string& type, int value);
  static bool AddResource(const Resource& r);
  static bool AddResourceBig(const std::string& type, BigNumber value);
  static bool AddResourceBig(const Resource& r);
  /// Grants a reward and queues its pop-up. A soul reward in minutes has its amount worked out and left in `r`.
  static void GetReward(Resource& r, const std::string& msg);
  static void GetReward(Resource&& r, const std::string& msg) { GetReward(r, msg); }
  static void OpenRbox();

  /// Callbacks hear each change of one balance. Adding returns the key for removing.
  static int AddResourceCallback(const std::string& type, std::function<void(int)> callback);
  static void RemoveResourceCallback(const std::string& type, int key);
  static int AddResourceBigCallback(const std::string& type, std::function<void(BigNumber)> callback);
  static void RemoveResourceBigCallback(const std::string& type, int key);
  /// Calls a balance's callbacks with a change of 0, after it was written directly.
  static void NotifyResource(const std::string& type);

  // Counters.

  static void ReportAccrued(const std::string& type, int add);
  static void ReportHigh(const std::string& type, int v);
  static void RecordInt(const std::string& type, int add);
  static void RecordGacha(int rate);

  static void ReqChangeNick(bool canESC, Action cb);
  static void ChangeSlogan(bool canESC, Action cb) {}

  static void AddEXP(int amount);
  static void RefillEnergy(int time);
  static void ReportFinishTutorial();
  template <class T>
  static void MoveItem(std::vector<T>& from, std::vector<T>& to, T o) {
    if (const auto found = std::find(from.begin(), from.end(), o); found != from.end()) from.erase(found);
    to.push_back(std::move(o));
  }

  // Loading. A load that fails says so and offers to try again.

  static void LoadOrNew();
  /// Fits the record to the present tables.
  static void UpdateDataForNewVersion();
  static void CheckBlackUser();
  static void ListenDB();

  // What the passing of time brings.

  static void GetOfflineReward(double seconds);
  /// Runs the rollovers between `lastLogin` and `now`, in milliseconds since 1970 UTC.
  static void CheckDateChanged(uint64_t now);
  static void OnDayChanged();
  static void OnWeekChanged();
  static void OnMonthChanged();

  // Saving. A save takes the record as it stands at the end of the frame, so that it never holds half an operation.

  static void Save(bool isToast);
  static void SaveImmediately(bool isToast) { Save(isToast); }
  static void SaveAfterFrame(bool isToast);
  /// Frees the record for another device, saves and quits. Works before a record is loaded too.
  static void SaveAndQuit();
  /// Puts another record in the loaded one's place.
  static void Replace(UserData record);
  static void BackUp();
  /// Writes a record as the local one. False when the disk did not take it.
  static bool StoreLocally(const std::string& json, bool enciphered, const std::string& password);

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  Routine Co_Load();
  Task<std::optional<DataLogin>> LoadFromServer();
  std::optional<DataLogin> LoadFromClient() const;
  void Begin(DataLogin login);
  /// Moves `lastLogin` on, but not back, so that a day does not begin twice.
  static void StampLogin(uint64_t now);

  Routine Co_AutoSave();
  Routine Co_SaveAtEndOfFrame();
  bool CanSave() const { return data_ && data_->IsFilled() && !isForceQuit; }
  /// Sends the record as it stands, in place of a save that is waiting for the end of the frame.
  void SaveNow();
  /// Frees the record for another device and saves at once, since no frame may follow.
  void Leave();

  std::optional<UserData> data_;
  std::map<std::string, Event<int>> onAddResource;
  std::map<std::string, Event<BigNumber>> onAddResourceBig;
  RoutineHandle waiting_save_;
  bool toast_after_save_ = false, has_listener_ = false, is_paused_ = false, has_quit_ = false;
};
