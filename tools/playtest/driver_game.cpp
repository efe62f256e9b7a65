// What the driver knows of this game in particular.

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "battle/fighters/enemy.h"
#include "battle/fighters/spirit.h"
#include "battle/stage/stage.h"
#include "foundation/enum_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/tables/race.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/online.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "tools/playtest/driver.h"

namespace {

constexpr double kLongestStart = 60, kLongestAnswer = 10;

void Merge(Json& base, const Json& patch) {
  if (!base.IsObject() || !patch.IsObject()) {
    base = patch;
    return;
  }
  // Merging {"a": {"c": 5}} over {"a": {"b": 1, "c": 2}} keeps "b" and changes only "c". Arrays
  // and plain values are replaced whole. A name missing from the base is first added as null,
  // which the recursive call then replaces.
  for (const auto& [name, value] : patch.Members())
    Merge(base.Find(name) ? *base.Find(name) : base.Set(name, {}), value);
}

void SignIn() {
  // Starts out as a failure, so if the drain ends before the callback has run, this text becomes
  // the reported error.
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

/// Beyond the range of a double it gives the largest one, since JSON has no infinity.
double Plain(BigNumber value) { return value._ * std::min(value.n * std::pow(1000.0, value.u), DBL_MAX); }

// Enemies and spirits have a nick in their own meta. Other units take the player's nick on the
// player's side and the opponent's on the other. A missing meta or opponent gives an empty nick.
std::string NickOf(const Unit& unit, const Stage& stage) {
  if (const auto* enemy = dynamic_cast<const Enemy*>(&unit)) return enemy->meta ? enemy->meta->nick : "";
  if (const auto* spirit = dynamic_cast<const Spirit*>(&unit)) return spirit->meta ? spirit->meta->nick : "";
  if (!unit.isEnemy) return User::data()->nick;
  return stage.oppo ? stage.oppo->nick : "";
}

// The large stats go through Plain to fit into a JSON number; position, "spd" and "aspd" are
// written as they are.
Json Describe(const Unit& unit, const Stage& stage) {
  const StatData& stat = unit.stat;
  return Json::Object({{"type", EnumEx::Name(unit.type)},
                       {"nick", NickOf(unit, stage)},
                       {"x", unit.position().x},
                       {"hp", Plain(unit.hp_cur)},
                       {"stat", Json::Object({{"hp", Plain(stat.hp)},
                                              {"rgn", Plain(stat.rgn)},
                                              {"tuf", Plain(stat.tuf)},
                                              {"spd", stat.spd},
                                              {"aspd", stat.aspd},
                                              {"atk", Plain(stat.of.atk)},
                                              {"mag", Plain(stat.of.mag)},
                                              {"acc", Plain(stat.of.acc)},
                                              {"cri", Plain(stat.of.cri)},
                                              {"def", Plain(stat.df.def)},
                                              {"res", Plain(stat.df.res)},
                                              {"eva", Plain(stat.df.eva)},
                                              {"crr", Plain(stat.df.crr)}})}});
}

bool HasStarted() { return GM::existing() && GM::existing()->has_started(); }

}  // namespace

// Looks at the current screen again on every pass instead of following a fixed script, so screens
// that do not appear are simply skipped. Each pass that does not throw plays at least one frame,
// by a tap, a hold or a Step; otherwise the game could not move on to the next screen. A failure
// shown by the game is reported with its own texts.
void Driver::Start() {
  const double give_up = Time::real_now() + kLongestStart;
  while (!HasStarted()) {
    if (Find("StartupFailure")) {
      throw std::runtime_error(TextOf("StartupFailure/txt_what") + ' ' + TextOf("StartupFailure/txt_detail"));
    }
    if (Time::real_now() > give_up) throw std::runtime_error("The start is stuck in the scene " + Scene::name());
    if (Scene::name() == "title") {
      // Pressed in the middle of the screen for 0.2 seconds, which is 12 frames besides those for
      // press and release.
      Hold(Vec2(Screen::width(), Screen::height()) / 2, 0.2);
    } else if (Find("TermPanel")) {
      // The toggle is tried only when the button cannot be tapped, so a later pass can tap the
      // button once it is enabled. With neither within reach, a frame passes.
      if (!TryTap("TermPanel/btn_ok") && !TryTap("TermPanel/toggle")) Step();
    } else if (Scene::name() != "stage" || !TryTap("TitleScene/btn_start")) {
      Step();
    }
  }
}

void Driver::StoreRecord() {
  // Must come first, because the upload below sends the identity token.
  SignIn();
  UserData fresh = UserData::Default();
  fresh.lastLogin = launch_utc_.ToEpochMs();
  fresh.dt_saved = DateTime::Now();
  Json record = Records::ToJson(fresh);
  // Merged last, so the given record may override any default, including the two times set above,
  // and needs to name only what differs from a new player.
  Merge(record, options_.record);

  // Without a server the record goes to local storage, in the form that the configuration asks
  // for.
  if (!Config::GetBool("use_server", true)) {
    if (User::StoreLocally(record.Write(), Config::GetBool("encipher_record"), Config::Get("record_password"))) return;
    throw std::runtime_error("Cannot store the record");
  }
  WebRequest save = WebRequest::Post(Online::FunctionsRoot() + "user-save/", {{"data", record.Write()}});
  save.SetHeader("Authorization", Online::IdToken());
  save.Send();
  // The result of the request can be judged only after the drain has given it time to finish.
  Online::Drain(kLongestAnswer);
  if (!save.IsSuccess()) throw std::runtime_error("Cannot store the record: " + save.Problem());
}

Json Driver::Record() {
  // Before the game has loaded a record there is nothing to write out. Afterwards this gives the
  // state in memory, not a copy read back from storage.
  if (!User::data()) throw std::runtime_error("No record is loaded yet");
  return Records::ToJson(*User::data());
}

Json Driver::Fight() {
  if (!HasStarted() || !Stage::inst()) throw std::runtime_error("No fight is running");
  const Stage& stage = *Stage::inst();
  Json fighters = Json::Array();
  for (const Unit* unit : Scene::FindAll<Unit>()) {
    // Inactive units stay in the scene but are left out of the answer.
    if (unit->node()->active()) fighters.Push(Describe(*unit, stage));
  }
  return Json::Object({{"mode", EnumEx::Name(stage.mode)},
                       {"level", stage.level},
                       {"time", stage.time},
                       {"timeScale", Time::scale()},
                       {"fighters", fighters}});
}
