/*
 * Drives the settings window as a player would and checks the effect in the device layer, in the
 * stored record or after a restart. The fixture opens the panel with a chosen record; tests that
 * need something in place earlier write `settings.ini` or set options before the game starts. The
 * hidden tools, the recommender prompt and the screen saver are tested through counted taps and
 * through messages in the log.
 */
#include "game/device/settings.h"
#include "foundation/string_ex.h"
#include "game/device/bgm.h"
#include "game/device/sfx.h"
#include "game/device/vibration.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "tests/ui/interface_test.h"
#include "ui/screen_saver.h"
#include "ui/settings_panel.h"

namespace {

using StringEx::L;
using testing::ElementsAre;
using testing::StartsWith;

class SettingsWindow : public InterfaceTest {
 protected:
  static SettingsPanel& Panel() { return *UM::Get<SettingsPanel>(); }
  // Starts the game from `record`, opens the panel, and refreshes the layout so that the boxes
  // read from it are up to date.
  void Open(std::string_view record = "{}") {
    StartResting(record);
    game->Tap("btn_settings");
    game->Wait(0.3);
    Widgets::Refresh();
  }
};

TEST_F(SettingsWindow, EveryOptionTakesEffectAndIsRememberedAfterARestart) {
  Open();
  const Rect slider = Panel().sl_bgm->node()->rect()->ScreenBox();
  // Screen boxes count y from the bottom and the pointer counts it from the top. On a canvas 720
  // high, a centre at 500 is touched at 220.
  const float y = kCanvasSize.y - slider.center().y;
  // Ends 50 beyond the slider's left edge, so the volume is held at 0, which also mutes the music
  // and ticks its switch.
  game->Drag({slider.center().x, y}, {slider.x - 50, y});
  EXPECT_TRUE(BGM::IsMute());
  EXPECT_TRUE(Panel().tg_bgm->is_on());
  // A tap lands in the middle of the slider, hence 0.5, and raising the volume lifts the mute.
  game->Tap("sl_bgm");
  EXPECT_FALSE(BGM::IsMute());
  EXPECT_NEAR(Settings::VolumeBGM(), 0.5, 0.01);

  const std::string switches[] = {"tg_bgm", "tg_sfx", "tg_pushnoti", "tg_vibrate", "tg_burnin"};
  for (const std::string& name : switches) game->Tap(name);
  EXPECT_TRUE(BGM::IsMute() && !SFX::inst()->audios[0]->running());
  EXPECT_TRUE(Settings::NoPushnoti() && Vibration::NoVibrate() && Settings::NoScreenSaver());
  Tap({"btn_framerate", "PopNumberInput/btn_up", "PopNumberInput/btn_ok", "btn_changelanguage", "entry2"});
  EXPECT_EQ(Application::target_frame_rate(), 30);
  // Read after the language change, so it must already be Japanese, and the restarted game must
  // show the same.
  const std::string caption = L("SaveNow");

  // There is one answer for each of the six commands: 2 is the `ui` listing, 3 the caption and 5
  // the frame rate.
  const std::vector<Json> answers = Restart(
      "start\ntap btn_settings\nui SettingsPanel\ntext SettingsPanel/btn_save\n"
      "tap btn_framerate\ntext PopNumberInput/input/view");
  ASSERT_EQ(answers.size(), 6u);
  for (const std::string& name : switches) EXPECT_THAT(answers[2].Write(), testing::HasSubstr(name + "/check"));
  EXPECT_EQ(caption, "今すぐセーブ");
  EXPECT_EQ(answers[3]["text"].AsString(), caption);
  EXPECT_EQ(answers[5]["text"].AsString(), "30");
}

TEST_F(SettingsWindow, AStoredVolumeOfNothingIsAppliedEvenWithoutItsMute) {
  Launch();
  // Stored between launch and start, without the panel that would set the mute too, so the start
  // itself must apply the 0.
  Settings::SetVolumeSFX(0);
  game->Start();
  EXPECT_EQ(SFX::inst()->audios[0]->volume(), 0);
}

TEST_F(SettingsWindow, OnlyLinksWithAnAddressAreShown) {
  WriteFile("settings.ini", "url_terms = https://a.example/terms\nsupport_mail = help@a.example\n");
  Open();
  // The plus sign and the space show that the name is escaped in the mail's subject, as `%2B` and
  // `%20`.
  const auto nick = std::exchange(User::data()->nick, "A+B C");
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
  // `TryTap` tolerates a button that is not there. Only two addresses were given, so the exact
  // list of opened links shows that the other four buttons led nowhere.
  for (const char* name : {"btn_notice", "btn_community", "btn_term", "btn_games", "btn_share", "btn_inquiry"}) {
    game->TryTap(std::string("SettingsPanel/") + name);
  }
  User::data()->nick = nick;
  EXPECT_THAT(opened, ElementsAre("https://a.example/terms",
                                  StartsWith("mailto:help@a.example?subject=Inquiry%20Farstride%20A%2BB%20C&body=")));
}

TEST_F(SettingsWindow, ARecommenderIsRefusedBeforeTheBackendIsAsked) {
  // The stage is one short of the 20 required. The player's own name is refused with its own
  // message, and another name then meets the stage rule.
  Open(R"({"nick": "Robin", "stageHigh": 19})");
  game->Tap("btn_recommender");
  Answer("Robin");
  EXPECT_EQ(TimesLogged(L("YouCannotRecommendYourself")), 1);
  Answer("Marian");
  EXPECT_EQ(TimesLogged(StringEx::LF("It'sPossibleFrom{0}", 20)), 1);
  game->Back();
  User::data()->didFillRecommender = true;
  game->Tap("btn_recommender");
  EXPECT_FALSE(Shown("InputField"));
}

TEST_F(SettingsWindow, SavesQuitsAndHidesItsTools) {
  Open();
  // The viewer is looked for before each tap, so it must stay hidden through 20 taps and open on
  // the 21st. The calls to `Btn_Cheat` in between must not open the code prompt outside the
  // editor.
  for (int taps = 1; taps <= 21; ++taps) {
    EXPECT_FALSE(LogViewer::shown()) << taps;
    Panel().Btn_Cheat();
    game->Tap("SettingsPanel/txt_version");
  }
  EXPECT_FALSE(Shown("InputField"));
  game->Tap("LogViewer/btn_close");

  User::data()->gem = 4321;
  game->Tap("SettingsPanel/btn_save");
  game->Wait(0.5);
  // Read from the stored record, since the value in memory would be 4321 without any save.
  EXPECT_EQ(StoredRecord()["gem"].Write(), "4321");
  game->Tap("btn_quitgame");
  EXPECT_TRUE(Engine::has_quit());
}

TEST_F(SettingsWindow, TheEditorTakesDebugCodesAtTheThirdTap) {
  WriteFile("settings.ini", "debug_code2 = sesame\n");
  options.game.editor = true;
  Start();
  CloseRewards();
  Panel().Show();
  for (const char* code : {"wrong", "sesame"}) {
    // Checked at the start of both rounds, so the second round shows that the wrong code logged
    // nothing. The prompt needs three fresh taps for each code.
    EXPECT_EQ(TimesLogged("-- !"), 0);
    Tap({"SettingsPanel/btn_cheat", "SettingsPanel/btn_cheat"});
    EXPECT_FALSE(Shown("InputField"));
    game->Tap("SettingsPanel/btn_cheat");
    Answer(code);
  }
  EXPECT_EQ(TimesLogged("-- !"), 1);
}

TEST_F(InterfaceTest, TheSaverComesWhenIdleAndGoesAfterFiveQuickPresses) {
  StartResting();
  Settings::SetFrameRate(45);
  game->Tap(Vec2{640, 300});
  // The tap restarts the idle clock. After 298 seconds nothing has come, and after 301 the saver
  // is there with its frame rate of 15.
  game->Wait(298);
  EXPECT_FALSE(Shown("ScreenSaver/dim"));
  game->Wait(3);
  EXPECT_EQ(Application::target_frame_rate(), 15);

  const auto press = [&](int times) {
    while (times-- > 0) game->Hold(Vec2{640, 300}, 0.2);
  };
  press(4);
  // A pause of 4.1 seconds forgets the first four presses. Eight in all therefore leave the saver
  // up, and one more makes five in a row, closes it and restores the 45.
  game->Wait(4.1);
  press(4);
  EXPECT_TRUE(Shown("ScreenSaver/dim"));
  press(1);
  EXPECT_EQ(Application::target_frame_rate(), 45);

  Settings::SetNoScreenSaver(true);
  game->Wait(302);
  EXPECT_FALSE(Shown("ScreenSaver/dim"));
}

}  // namespace
