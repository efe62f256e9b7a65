/*
 * Builds fresh player records, turns a record into JSON text and back, and answers questions about
 * stages and energy. Default and Tester start from the same owned record, which takes its id from
 * the online session at that moment, so the id is empty if no user is known yet.
 */
#include "game/records/user_data.h"

#include "foundation/data_ex.h"
#include "foundation/time_ex.h"
#include "game/tables/def.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/online.h"

namespace {

constexpr int kSecondsPerEnergy = 600;

UserData OwnedRecord() {
  UserData record;
  record.id = Online::UserId();
  record.nick = UserData::DefaultNick();
  return record;
}

}  // namespace

UserData UserData::Default() {
  Debug::Log("<color=cyan>Default User</color>");
  return OwnedRecord();
}

UserData UserData::Tester() {
  Debug::Log("<color=cyan>Tester User</color>");
  UserData record = OwnedRecord();
  record.tester = true;
  // IsTutorialOver tests for -1, so a tester starts with the guide quest done.
  record.tut = -1;
  return record;
}

std::string UserData::DefaultNick() { return Online::UserId().empty() ? Device::UniqueId() : Online::UserId(); }

std::string UserData::ToSavedText() const { return Records::ToJson(*this).Write(); }
UserData UserData::FromSavedText(std::string_view text) { return DataEx::ToObject<UserData>(text); }

// Inclusive: a player whose highest stage equals NewbieProgress is still a newbie.
bool UserData::IsNewbie() const { return Def::NewbieProgress >= stageHigh; }

int UserData::GetStageHigh(StageMode mode) const {
  switch (mode) {
    case StageMode::Normal: return stageHigh;
    case StageMode::soul: return stageHighSoul;
    case StageMode::gold: return stageHighGold;
    default: return 0;
  }
}

int UserData::GetEnergyCount() const {
  return TimeEx::GetChance(dt_energy, kSecondsPerEnergy, Def::EnergyMaxDefault + exEnergy);
}

void UserData::ConsumeEnergy() {
  // Extra energy goes first and leaves the charge stamp untouched; the stamp moves only when there
  // is none.
  if (exEnergy > 0) {
    --exEnergy;
  } else {
    dt_energy = TimeEx::GetTimeUsedChance(dt_energy, Def::EnergyCool, Def::EnergyMaxDefault);
  }
}
