// What the driver knows of this game in particular.

#include <stdexcept>

#include "battle/stage/stage.h"
#include "foundation/enum_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/online.h"
#include "platform/scene.h"
#include "tools/playtest/driver.h"

namespace {

constexpr double kLongestStart = 60, kLongestAnswer = 10;
constexpr Vec2 kMiddle{640, 360};

void Merge(Json& base, const Json& patch) {
  if (!base.IsObject() || !patch.IsObject()) {
    base = patch;
    return;
  }
  for (const auto& [name, value] : patch.Members()) Merge(base.Find(name) ? *base.Find(name) : base.Set(name, {}), value);
}

void SignIn() {
  Online::Result result{"There was no answer."};
  const auto done = [&result](const Online::Result& answer) { result = answer; };
  if (Device::IsEditor()) {
    Online::SignInWithEmail(Config::Get("editor_id"), Config::Get("editor_password"), done);
  } else {
    Online::SignInWithDevice(Online::DeviceSecret().value.value_or(""), done);
  }
  Online::Drain(kLongestAnswer);
  if (!result.ok()) throw std::runtime_error("Cannot sign in to store the record: " + result.error);
}

}  // namespace

void Driver::Start() {
  const double give_up = Time::real_now() + kLongestStart;
  while (!GM::existing() || !GM::existing()->has_started()) {
    if (Find("StartupFailure")) {
      throw std::runtime_error(TextOf("StartupFailure/txt_what") + ' ' + TextOf("StartupFailure/txt_detail"));
    }
    if (Time::real_now() > give_up) throw std::runtime_error("The start is stuck in the scene " + Scene::name());
    if (Scene::name() == "title") {
      Hold(kMiddle, 0.2);
    } else if (Find("TermPanel")) {
      if (!TryTap("TermPanel/btn_ok") && !TryTap("TermPanel/toggle")) Step();
    } else if (Scene::name() != "stage" || !TryTap("TitleScene/btn_start")) {
      Step();
    }
  }
}

void Driver::StoreRecord() {
  SignIn();
  UserData fresh = UserData::Default();
  fresh.lastLogin = launch_utc_.ToEpochMs();
  fresh.dt_saved = DateTime::Now();
  Json record = Records::ToJson(fresh);
  Merge(record, options_.record);

  if (!Config::GetBool("use_server", true)) {
    if (User::StoreLocally(record.Write(), Config::GetBool("encipher_record"), Config::Get("record_password"))) return;
    throw std::runtime_error("Cannot store the record");
  }
  WebRequest save = WebRequest::Post(Online::FunctionsRoot() + "user-save/", {{"data", record.Write()}});
  save.SetHeader("Authorization", Online::IdToken());
  save.Send();
  Online::Drain(kLongestAnswer);
  if (!save.IsSuccess()) throw std::runtime_error("Cannot store the record: " + save.Problem());
}

Json Driver::Record() {
  if (!User::data()) throw std::runtime_error("No record is loaded yet");
  return Records::ToJson(*User::data());
}

Json Driver::Fight() { return Json::Object(); }
