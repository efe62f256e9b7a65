/*
 * Runs the settings window, whose handlers store a choice and, where something is running that
 * depends on it, apply it at once. `Init` connects the handlers before it fills in the stored
 * values. For sound, the volume leads: its handler also sets the mute. The buttons pass on to
 * other dialogs, to links from the configuration or to `User`, and `Recommend` checks a name here
 * before it goes out through `NetworkMng`. Two tap counters open the log viewer and, in the
 * editor, a prompt for debug codes.
 */
#include "ui/settings_panel.h"

#include "foundation/string_ex.h"
#include "game/device/bgm.h"
#include "game/device/settings.h"
#include "game/device/sfx.h"
#include "game/device/vibration.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "game/services/network_mng.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/online.h"
#include "platform/utf8.h"
#include "ui/dialogs/common_input_field.h"
#include "ui/dialogs/common_little_menu.h"
#include "ui/dialogs/pop_number_input.h"
#include "ui/toasts/toast_group.h"

using StringEx::L;
using StringEx::LF;

namespace {

constexpr int kTapsToWakeViewer = 21;
constexpr int kTapsToDebugEntry = 3;

// Takes the name of a setting; the address itself is looked up in the configuration.
void Open(std::string_view setting) { Device::OpenUrl(Config::Get(setting)); }

}  // namespace

void SettingsPanel::Init() {
  UIWindow::Init();
  // Moving a slider rewrites its mute, so the stored ones are put back afterwards.
  const bool mute_bgm = Settings::MuteBGM(), mute_sfx = Settings::MuteSFX();
  tg_pushnoti->on_value_changed.Add(this, &SettingsPanel::On_Pushnoti);
  tg_vibrate->on_value_changed.Add(this, &SettingsPanel::On_Vibrate);
  tg_burnin->on_value_changed.Add(this, &SettingsPanel::On_ScreenSaver);
  sl_bgm->on_value_changed.Add(this, &SettingsPanel::OnValueBGM);
  sl_sfx->on_value_changed.Add(this, &SettingsPanel::OnValueSFX);

  tg_pushnoti->SetOn(Settings::NoPushnoti());
  tg_vibrate->SetOn(Vibration::NoVibrate());
  tg_burnin->SetOn(Settings::NoScreenSaver());
  // A slider starts at 0 and would not tell of that volume, so the handlers are run by hand.
  sl_bgm->SetValueWithoutNotify(Settings::VolumeBGM());
  sl_sfx->SetValueWithoutNotify(Settings::VolumeSFX());
  // With a stored volume of 0.5 and the mute on, this call lifts the mute, and `OnMuteBGM` below
  // sets it again.
  OnValueBGM(sl_bgm->value());
  OnValueSFX(sl_sfx->value());
  OnMuteBGM(mute_bgm);
  OnMuteSFX(mute_sfx);
  txt_version->SetText(Format("v{0}", Device::kAppVersion));
}

void SettingsPanel::OnDisable() {
  UIWindow::OnDisable();
  // Closing the panel starts the taps for the debug prompt over.
  count_cheat = 0;
}

void SettingsPanel::On_Pushnoti(bool b) {
  Settings::SetNoPushnoti(b);
  // The toggle means "no notifications", so switching it on unsubscribes.
  b ? Online::Unsubscribe("game") : Online::Subscribe("game");
}

void SettingsPanel::On_Vibrate(bool b) { Vibration::SetNoVibrate(b); }
void SettingsPanel::On_ScreenSaver(bool b) { Settings::SetNoScreenSaver(b); }

void SettingsPanel::OnMuteBGM(bool b) {
  Settings::SetMuteBGM(b);
  BGM::Mute(b);
  // Changes the toggle without running its listeners, so that a mute that comes from the slider is
  // not sent round again.
  tg_bgm->SetOnWithoutNotify(b);
}

void SettingsPanel::OnMuteSFX(bool b) {
  Settings::SetMuteSFX(b);
  SFX::Mute(b);
  tg_sfx->SetOnWithoutNotify(b);
}

void SettingsPanel::OnValueBGM(float v) {
  Settings::SetVolumeBGM(v);
  BGM::SetVolume(v);
  // Here the volume alone decides: dragging to 0 mutes, and any other value lifts a mute set by
  // the toggle.
  OnMuteBGM(v == 0);
}

void SettingsPanel::OnValueSFX(float v) {
  Settings::SetVolumeSFX(v);
  SFX::SetVolume(v);
  OnMuteSFX(v == 0);
}

void SettingsPanel::Btn_ChangeLanguage() {
  Common_LittleMenu::Show(300, 45,
                          {{"English", [] { StringEx::ChangeLanguage("English"); }},
                           {"한국어", [] { StringEx::ChangeLanguage("Korean"); }},
                           {"日本語", [] { StringEx::ChangeLanguage("Japanese"); }}});
}

void SettingsPanel::Btn_FrameRate() {
  // The prompt works in floats, so a typed 45.7 is cut to 45. The rate is stored as well as
  // applied, since `ScreenSaver` goes back to the stored one when it ends.
  const auto take = [](float chosen) {
    Application::SetTargetFrameRate(static_cast<int>(chosen));
    Settings::SetFrameRate(static_cast<int>(chosen));
  };
  PopNumberInput::Show(L("Framerate") + " (30~60)", 30, 60, 1, take, static_cast<float>(Settings::FrameRate()));
}

void SettingsPanel::Btn_Save() { User::SaveImmediately(true); }
void SettingsPanel::Btn_QuitGame() { User::SaveAndQuit(); }

void SettingsPanel::Btn_Recommender() {
  if (User::data()->didFillRecommender) return ToastGroup::Show(L("You have already registered a recommender"));
  std::string message = L("EnterTheRecommender'sNickname") + "\n";
  for (const std::string& line :
       {LF("RecommenderGets{0:n0}Gems", RewardForRecommender), LF("RegistererGets{0:n0}Gems", RewardForRegister),
        LF("AvailableFrom{0}OrHigher", MinStageForRegistRecommender)}) {
    message += "\n" + StringEx::TagSize(line, 22);
  }
  // The field is hidden from the reward handler in `Recommend`; the refusals there return without
  // hiding it.
  Common_InputField::Show([this](const std::string& nick) { Recommend(nick); }, message, L("Enter text..."), true, 0);
}

void SettingsPanel::Recommend(const std::string& nick) {
  const UserData& user = *User::data();
  // The first check that fails shows its toast and ends the call, so nothing is sent for an empty
  // name, the player's own, or a player below the required stage.
  if (nick.empty()) return ToastGroup::Show(L("Empty"));
  if (nick == user.nick) return ToastGroup::Show(L("YouCannotRecommendYourself"));
  if (user.stageHigh < MinStageForRegistRecommender) {
    return ToastGroup::Show(LF("It'sPossibleFrom{0}", MinStageForRegistRecommender));
  }
  // Handed to the request, so the flag is not set and the gems are not given before `NetworkMng`
  // runs it.
  const auto reward = [](const std::string&) {
    // Asks for the data anew, since `Recommend` may have returned long before and its `user`
    // reference with it.
    User::data()->didFillRecommender = true;
    User::GetReward(Resource::Gem(RewardForRegister), L("Reward"));
    Common_InputField::Hide();
    BackendMng::Log("recommender");
  };
  NetworkMng::Func("user-fillRecommender", reward, true, Fields{{"recommender", nick}, {"user", user.nick}});
}

void SettingsPanel::Btn_Community() { Open("url_community"); }
void SettingsPanel::Btn_Terms() { Open("url_terms"); }
void SettingsPanel::Btn_Games() { Open("url_games"); }

std::string SettingsPanel::NoticeSetting() {
  const std::string& code = Device::LanguageCode();
  // Korean and Japanese have settings of their own, and other languages share the English one:
  // "fr" gives "url_notice_en".
  return "url_notice_" + (code == "ko" || code == "ja" ? code : "en");
}

void SettingsPanel::Btn_Notice() {
  Open(NoticeSetting());
  // Logs the device's own code, so "fr" is logged as such although the English notice opens.
  BackendMng::Log("notice_" + Device::LanguageCode());
}

void SettingsPanel::Btn_Share() {
  if (Device::Share(L("App_Name"), Config::Get("url_market"))) ToastGroup::Show(L("LinkCopied"));
}

std::string SettingsPanel::MyEscapeURL(const std::string& text) {
  // Form encoding writes a space as "+", which a mail link takes for a real plus. So "a b" becomes
  // "a+b" and then "a%20b", while a plus in the text is already "%2B" and stays.
  return Utf8::Replace(EscapeFormValue(text), "+", "%20");
}

void SettingsPanel::Btn_Inquiry() {
  const std::string& nick = User::data()->nick;
  const std::string subject = Format("Inquiry {0} {1}", Device::kProductName, nick);
  const std::string body =
      Format("Please Enter Your Message here\n\n\n\nProject: {0}\nName: {1}\nModel: {2}\nOS: {3}\nVersion:{4}",
             Device::kProductName, nick, Device::Model(), Device::OperatingSystem(), Device::kAppVersion);
  // The subject and the body are escaped one by one, since a nickname may hold "&" and the body
  // has line breaks. The "?" and "&" between them must stay bare, as they part the fields.
  Device::OpenUrl("mailto:" + Config::Get("support_mail") + "?subject=" + MyEscapeURL(subject) +
                  "&body=" + MyEscapeURL(body));
}

void SettingsPanel::WakeReporter() {
  // The viewer opens on the 21st tap and on those after it, as `OnDisable` does not reset this
  // count.
  if (++countWake < kTapsToWakeViewer) return;
  LogViewer::Show();
  BackendMng::Log("wake_reporter", "count", countWake);
}

void SettingsPanel::Btn_Cheat() {
  // Outside the editor the taps are counted, but the prompt does not open.
  if (++count_cheat < kTapsToDebugEntry || !Device::IsEditor()) return;
  count_cheat = 0;
  // The field closes after one try, whether the code matched or not.
  const auto check = [this](const std::string& code) {
    CheckDebugCode(code);
    Common_InputField::Hide();
  };
  Common_InputField::Show(check, "", L("Enter text..."), true, 0);
}

void SettingsPanel::CheckDebugCode(const std::string& code) {
  // Asked again here, so that the codes do nothing outside the editor whoever calls this.
  if (!Device::IsEditor()) return;
  // `is(3)` compares the text with the setting "debug_code3". The branches below run for the first
  // match only, and text that matches none is ignored.
  const auto is = [&code](int number) { return code == Config::Get(Format("debug_code{0}", number)); };
  if (is(1)) {
    InvokeReal(1, [] { Debug::Log("The debug code is done"); });
  } else if (is(2) || is(3) || is(4)) {
    ToastGroup::Show("!");
  } else if (is(5)) {
    User::Replace(UserData::Default());
    Application::Quit();
    ToastGroup::Show("!");
  }
}
