#pragma once

#include <string>

#include "foundation/big_number.h"
#include "foundation/singleton.h"
#include "game/records/resource.h"
#include "game/records/user_data.h"

/// The player: holds the record, and is the only way to change a balance.
class User : public PersistentSingleton<User> {
 public:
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

  // Saving. A save takes the record as it stands at the end of the frame, so that it never holds half an operation.

  static void Save(bool isToast);
  static void SaveImmediately(bool isToast) { Save(isToast); }
  static void SaveAfterFrame(bool isToast);
  /// Frees the record for another device, saves and quits. Works before a record is loaded too.
  static void SaveAndQuit();
  /// Puts another record in the loaded one's place.
  static void Replace(UserData record);
};
