// Balances, rewards, counters and the nickname.

#include "game/player/user.h"

#include <climits>
#include <numeric>

#include "battle/stage/stage.h"
#include "foundation/data_ex.h"
#include "foundation/string_ex.h"
#include "game/device/sfx.h"
#include "game/services/network_mng.h"
#include "game/tables/def.h"
#include "game/tables/game_data.h"
#include "meta/main_screen/main_scene_panel.h"
#include "meta/quests/quests_panel.h"
#include "platform/log.h"
#include "ui/dialogs/common_input_field.h"
#include "ui/popups/reward_msg.h"
#include "ui/toasts/snow_message.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

using StringEx::L;

namespace {

// `gachaRate` is therefore an average over at most the latest 30 rates.
constexpr size_t kGachaRatesKept = 30;
constexpr int kSuspiciousMinutes = 100;
constexpr int kTutorialGems = 500;

// Adds in 64 bits and then clamps, so a full counter stays full: INT_MAX plus 5 gives INT_MAX,
// where a plain int sum would overflow.
int SaturatedSum(int a, int b) { return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX)); }

bool RefuseSpend() {
  ToastGroup::Show(L("NotEnoughResource"));
  return false;
}

void ShowGain(const std::string& amount, const std::string& type) {
  UM::Scene<MainScenePanel>()->snowMsg->Show(Format("{0} {1}", amount, L(type)));
}

// A type may stand in both quest tables. Each entry keeps its own progress, so the function is
// applied to each separately, and a first report creates the entry. A type in neither table
// changes no progress.
void Report(const std::string& type, const std::function<int(int)>& progress_from) {
  const auto advance = [&](QuestData& quest) { quest.v = progress_from(quest.v); };
  if (GameData::meta().dq.contains(type)) advance(User::data()->dq[type]);
  if (GameData::meta().rq.contains(type)) advance(User::data()->rq[type]);
  QuestsPanel::RefreshRows(type);
}

/// Empty for a nickname that the backend may be asked for.
std::string RefusalOf(const std::string& nick) {
  switch (Nickname::Check(nick)) {
    case Nickname::Verdict::TooShort: return L("TooShort") + Format("(2 ~ {0})", Nickname::kMaxLength);
    case Nickname::Verdict::TooLong: return L("TooLong") + Format("(2 ~ {0}chars)", Nickname::kMaxLength);
    case Nickname::Verdict::NotAvailable: return L("NotAvailable");
    default: return "";
  }
}

}  // namespace

UserData* User::data() {
  User* user = existing();
  // Null both when there is no player and when he has no record yet, so callers that may run
  // before loading must check.
  return user && user->data_ ? &*user->data_ : nullptr;
}

bool User::IsFilled() { return data() && data()->IsFilled(); }

// A change of 0 succeeds before the type is looked at and calls no callbacks. Soul is turned away
// because its balance is a BigNumber, which `AddResourceBig` handles.
bool User::AddResource(const std::string& type, int value) {
  if (value == 0) return true;
  if (type == Resource::kSoul || !Resource::IsKind(type)) {
    Debug::LogError(type == Resource::kSoul ? "Soul is BigNumber" : "No resource is called '" + type + "'");
    return false;
  }
  // The type doubles as the name of the record's field, so unknown names have to be turned away
  // before this.
  int& balance = DataEx::FieldOf<int>(*data(), type);
  // Only a spend can be refused: 100 with a change of -150 would leave -50. This stands before the
  // write, so a refusal leaves the balance whole.
  if (value < 0 && SaturatedSum(balance, value) < 0) return RefuseSpend();
  if (value > 0) ShowGain(std::to_string(value), type);
  balance = SaturatedSum(balance, value);
  // Called after the write, so a callback that reads the record sees the new balance. It hears the
  // change asked for, even where the sum was capped.
  inst()->onAddResource[type](value);
  // Gems ask for a save at once; the other balances wait for the next save that something else
  // starts.
  if (type == Resource::kGem) Save(false);
  return true;
}

bool User::AddResourceBig(const std::string& type, BigNumber value) {
  if (value == 0) return true;
  if (type != Resource::kSoul) {
    Debug::LogError("No large resource is called '" + type + "'");
    return false;
  }
  if (data()->soul + value < 0) return RefuseSpend();
  if (value > 0) ShowGain(value.ToString(), type);
  data()->soul += value;
  inst()->onAddResourceBig[type](value);
  return true;
}

bool User::AddResource(const Resource& r) { return AddResource(r.r, r.n); }
// An absent big amount counts as 0, which succeeds and changes nothing.
bool User::AddResourceBig(const Resource& r) { return AddResourceBig(r.r, r.b.value_or(0)); }

void User::GetReward(Resource& r, const std::string& msg) {
  const bool is_soul = r.r == Resource::kSoul;
  // A soul reward without a big amount carries minutes in `n`: 30 means thirty minutes of the soul
  // income at the player's highest stage. The result goes into `r.b`, which the grant and the
  // pop-up below both use.
  if (is_soul && r.b.value_or(0) == 0) {
    // This only logs; the reward is still granted in full.
    if (r.n > kSuspiciousMinutes) Debug::Log(Format("<color=cyan>Reward is too much : {0}</color>", r.n));
    r.b = Stage::ResourcePerMinute(data()->stageHigh).first * static_cast<float>(r.n);
  }
  if (!(is_soul ? AddResourceBig(r) : AddResource(r))) return;
  RewardMsg::inst()->Enqueue(msg, r);
  SFX::Play("loot");
}

int User::AddResourceCallback(const std::string& type, std::function<void(int)> callback) {
  // The key belongs to this type's event, so removal must name the same type.
  return inst()->onAddResource[type].Add(std::move(callback));
}

void User::RemoveResourceCallback(const std::string& type, int key) {
  // Uses `existing()` so that an owner that outlives the player can still call this; there is then
  // nothing to remove.
  if (User* user = existing()) user->onAddResource[type].Remove(key);
}

int User::AddResourceBigCallback(const std::string& type, std::function<void(BigNumber)> callback) {
  return inst()->onAddResourceBig[type].Add(std::move(callback));
}

void User::RemoveResourceBigCallback(const std::string& type, int key) {
  if (User* user = existing()) user->onAddResourceBig[type].Remove(key);
}

// Calls both events, so the caller need not know which of the two holds the type's listeners.
void User::NotifyResource(const std::string& type) {
  inst()->onAddResource[type](0);
  inst()->onAddResourceBig[type](0);
}

void User::ReportAccrued(const std::string& type, int add) {
  Report(type, [add](int progress) { return SaturatedSum(progress, add); });
}

void User::ReportHigh(const std::string& type, int v) {
  // Progress never falls: a report of 9 leaves 12 as it is, and one of 15 raises it to 15.
  Report(type, [v](int progress) { return std::max(progress, v); });
}

void User::RecordInt(const std::string& type, int add) {
  // A counter that is not there yet is created at 0.
  int& counter = data()->rcd_int[type];
  counter = SaturatedSum(counter, add);
}

void User::RecordGacha(int rate) {
  std::vector<int>& rates = data()->rcd_gacha;
  rates.push_back(rate);
  // Drops from the front, so the newest stay: with 31 rates the first goes. A longer list from an
  // older record is cut to 30 in the same step.
  if (rates.size() > kGachaRatesKept) rates.erase(rates.begin(), rates.end() - kGachaRatesKept);
  // The list holds at least the rate just added, so the division is never by zero.
  data()->gachaRate = std::accumulate(rates.begin(), rates.end(), 0.0f) / static_cast<float>(rates.size());
}

void User::ReqChangeNick(bool canESC, Action cb) {
  // A second OK while the first is on its way must not run `cb`, which may charge, twice.
  const auto is_asking = std::make_shared<bool>(false);
  // Both are captured by value because the dialog calls this after `ReqChangeNick` has returned.
  // The flag is shared by each OK of this one dialog.
  const auto on_entry = [cb, is_asking](const std::string& nick) {
    // Checked before the flag is set, so a refused name can be corrected and sent.
    if (const std::string refusal = RefusalOf(nick); !refusal.empty()) return ToastGroup::Show(refusal);
    if (std::exchange(*is_asking, true)) return;
    NetworkMng::Call("user-isNickOK", true, Fields{{"newID", nick}}, inst()->Guard([=](const WebRequest& answer) {
      *is_asking = false;
      // The dialog stays open on failure, and the flag is already cleared, so the player can press
      // OK again.
      if (!answer.IsSuccess()) return;
      ToastGroup::Show(L("Complete"));
      Common_InputField::Hide();
      data()->nick = nick;
      // Runs only once the new name is in the record.
      if (cb) cb();
      inst()->onChangeNick();
      // The backend has given the name away by now, so the record must not lose it.
      Save(false);
    }));
  };
  const std::string& nick = data()->nick;
  // The default nickname is shown as an empty field, so the player need not delete it first.
  Common_InputField::Show(on_entry, L("InputNewName"), nick == UserData::DefaultNick() ? "" : nick, canESC,
                          Nickname::kMaxLength);
}

void User::AddEXP(int amount) { inst()->onChangeEXP(); }

void User::RefillEnergy(int time) {
  UserData& record = *data();
  // The count is read anew in each round. A round that begins at the cap raises the cap by one
  // before it moves `dt_energy` back by one `EnergyCool`, so the refill has room above the usual
  // maximum.
  for (int i = 0; i < time; ++i) {
    if (record.GetEnergyCount() >= Def::EnergyMaxDefault + record.exEnergy) ++record.exEnergy;
    record.dt_energy = record.dt_energy.AddSeconds(-Def::EnergyCool);
  }
  ToastGroup::Show(L("Complete"));
}

void User::ReportFinishTutorial() {
  // -1 marks the tutorial as over. It must be set before `ListenDB`, which returns at once while
  // the tutorial runs.
  data()->tut = -1;
  ListenDB();
  AddResource(Resource::kGem, kTutorialGems);
  RewardMsg::inst()->Enqueue(L("FinishTutorial"), Resource::kGem, kTutorialGems);
}
