/*
 * Builds the settings window: options on the left, actions on the right and a row of links below.
 * The builders store in the panel the controls it needs later and bind the clicks to its methods.
 * Links without an address are hidden, and the window grows to hold the row only if at least one
 * remains.
 */
#include "content/kit/window.h"
#include "content/pieces.h"
#include "foundation/string_ex.h"
#include "platform/config.h"
#include "platform/device.h"
#include "ui/settings_panel.h"

namespace {

using StringEx::L;
using Handler = void (SettingsPanel::*)();

constexpr float kOptionsWidth = 540;
constexpr Vec2 kActionButton{330, 64};

// Returns the row so that the caller can add its control on the right. A caption of 380 ends at
// 454, clear of the switch, which starts at 540 - 14 - 52 = 474.
Ui OptionRow(Ui list, std::string_view icon, std::string_view key, float caption_width) {
  const Ui row = list.Panel("option", "UI/row").Size(kOptionsWidth, 76);
  row.Picture("icon", icon).At(16, 14, 46, 46);
  row.Label("caption", L(key)).At(74, 8, caption_width, 58).Left();
  return row;
}

Ui Switch(Ui row, std::string name) {
  return row.CheckBox(std::move(name)).Pin(Align::MiddleRight, {52, 52}, {14, -1});
}

// The slider and the toggle are written through references, so one function serves both pairs of
// fields. The kind completes the node names: "bgm" gives sl_bgm and tg_bgm.
void VolumeRow(Ui list, std::string_view icon, std::string_view key, const std::string& kind, Ref<Slider>& slider,
               Ref<Toggle>& mute) {
  const Ui row = OptionRow(list, icon, key, 96);
  slider = row.SliderBar("sl_" + kind).At(190, 14, 180, 48);
  row.Label("mute", L("Mute"), Theme::kSmallText).At(390, 20, 78, 34).Right().OneLine().Tint(Theme::kMuted);
  mute = Switch(row, "tg_" + kind);
}

void BuildOptions(Ui list, SettingsPanel& panel) {
  VolumeRow(list, "Icons/icon_music", "Music", "bgm", panel.sl_bgm, panel.tg_bgm);
  VolumeRow(list, "Icons/icon_sound", "Effects", "sfx", panel.sl_sfx, panel.tg_sfx);
  // The listeners can be added only after VolumeRow has assigned the toggles.
  panel.tg_bgm->on_value_changed.Add(&panel, &SettingsPanel::OnMuteBGM);
  panel.tg_sfx->on_value_changed.Add(&panel, &SettingsPanel::OnMuteSFX);
  // These three toggles get no listener here, unlike the mute ones; the panel just receives the
  // references.
  panel.tg_pushnoti = Switch(OptionRow(list, "Icons/icon_bell", "NoPushMessages", 380), "tg_pushnoti");
  panel.tg_vibrate = Switch(OptionRow(list, "Icons/icon_vibrate", "NoVibration", 380), "tg_vibrate");
  panel.tg_burnin = Switch(OptionRow(list, "Icons/icon_moon", "NoScreenSaver", 380), "tg_burnin");
}

void BuildActions(Ui list, SettingsPanel& panel) {
  const auto action = [&](const char* name, std::string_view icon, std::string_view key, Handler handler,
                          ButtonStyle style) {
    const Ui button =
        list.TextButton(name, L(key), style).Size(kActionButton.x, kActionButton.y + 12).OnClick(panel, handler);
    button.Picture("icon", icon).At(16, 12, 46, 46);
    // Moves the caption past the icon, which ends at 16 + 46 = 62.
    button["Text"].Fill({74, 4, 12, 9}).Left();
  };
  action("btn_changelanguage", "Icons/icon_language", "Language", &SettingsPanel::Btn_ChangeLanguage,
         ButtonStyle::Plain);
  action("btn_framerate", "Icons/icon_time", "Framerate", &SettingsPanel::Btn_FrameRate, ButtonStyle::Plain);
  action("btn_recommender", "Icons/icon_gem", "Recommender", &SettingsPanel::Btn_Recommender, ButtonStyle::Plain);
  action("btn_save", "Icons/icon_save", "SaveNow", &SettingsPanel::Btn_Save, ButtonStyle::Green);
  action("btn_quitgame", "Icons/icon_exit", "SaveAndQuit", &SettingsPanel::Btn_QuitGame, ButtonStyle::Red);
}

/// Returns whether any link has an address.
bool BuildLinks(Ui row, SettingsPanel& panel) {
  bool any = false;
  const auto link = [&](const char* name, std::string_view key, const std::string& setting, Handler handler) {
    const Ui button = row.TextButton(name, L(key), ButtonStyle::Light).Size(140, 52).OnClick(panel, handler);
    // The hidden button is returned all the same, so btn_community and btn_term are set whether or
    // not there is an address. Only a link with one sets the flag.
    if (Config::Get(setting).empty()) return button.Hidden();
    any = true;
    return button;
  };
  link("btn_notice", "Notice", SettingsPanel::NoticeSetting(), &SettingsPanel::Btn_Notice);
  panel.btn_community = link("btn_community", "Community", "url_community", &SettingsPanel::Btn_Community);
  panel.btn_term = link("btn_term", "TermsLink", "url_terms", &SettingsPanel::Btn_Terms);
  link("btn_games", "MoreGames", "url_games", &SettingsPanel::Btn_Games);
  link("btn_share", "Share", "url_market", &SettingsPanel::Btn_Share);
  link("btn_inquiry", "Support", "support_mail", &SettingsPanel::Btn_Inquiry);
  return any;
}

}  // namespace

void BuildSettingsWindow(Ui windows) {
  const auto window = MakeWindow<SettingsPanel>(windows, "SettingsPanel", L("Settings"), {922, 514});
  SettingsPanel& panel = window.panel;
  BuildOptions(window.body.Group("options").At(0, 0, kOptionsWidth, 412).Column(), panel);
  BuildActions(window.body.Group("actions").At(kOptionsWidth + 12, 0, kActionButton.x, 412).Column(), panel);
  // The row is built in any case, but only a visible link makes the frame taller: by 64 px, which
  // is the row's 52 and the 12 between it and the columns above. Its width of 882 is that of both
  // columns, 540 + 12 + 330.
  if (BuildLinks(window.body.Group("links").At(0, 424, 882, 52).Row(), panel)) window.root["frame"].Size(922, 578);

  const Ui version = window.bar.Label("txt_version", "", Theme::kSmallText).Pin(Align::MiddleRight, {100, 48}, {76, 0});
  // The version text is also a button without any sign of it: a press calls WakeReporter.
  panel.txt_version = version.Right()
                          .Tint(Theme::kMuted)
                          .Clickable(Selectable::Transition::None)
                          .OnClick(panel, &SettingsPanel::WakeReporter);
  // In the editor, the left 220 px of the title bar become an area without a picture that calls
  // Btn_Cheat. Elsewhere the node is not made at all.
  if (Device::IsEditor()) {
    window.bar.Group("btn_cheat")
        .At(0, 0, 220, 60)
        .Clickable(Selectable::Transition::None)
        .OnClick(panel, &SettingsPanel::Btn_Cheat);
  }
}
