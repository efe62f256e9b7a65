/*
 * Walks the game through its windows, prompts, pop-ups and toasts in three languages, checking at
 * each stop that an expected node is on screen and that the driver reports no problems. The
 * language is set in the fixture's constructor, before a test body starts the game. The steps of a
 * walk depend on each other: what one tap or Back closes decides what the next path can find. Two
 * further tests use the plain fixture, one to instantiate the templates and one to measure layout
 * work in idle windows.
 */
#include <cstdlib>

#include "foundation/string_ex.h"
#include "game/tables/def.h"
#include "platform/format.h"
#include "platform/resources.h"
#include "tests/ui/interface_test.h"
#include "ui/debug/debug_views.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/other_dialogs.h"
#include "ui/flavour/dialogue.h"
#include "ui/popups/loading.h"
#include "ui/popups/reward_msg.h"
#include "ui/popups/simple_popup.h"
#include "ui/screen_saver.h"
#include "ui/toasts/other_toasts.h"
#include "ui/toasts/toast_group.h"
#include "ui/widgets/rounded_rect.h"
#include "ui/widgets/ui_util.h"

namespace {

using StringEx::L;

/// Opens everything in one language; a text that is missing or does not fit fails the test. With the environment
/// variable FARSTRIDE_SHOTS set to a folder, a picture of each is left there.
class LooksTest : public InterfaceTest, public testing::WithParamInterface<const char*> {
 protected:
  LooksTest() {
    options.language = GetParam();
    // Only the Japanese walk changes the window size, so the layouts are tried at 1920 by 1080 as
    // well as at the default.
    if (options.language == "Japanese") options.game.width = 1920, options.game.height = 1080;
  }

  // Lets the game run for `after` seconds first, so that what was just opened has time to appear.
  // The checks do not abort, so one bad stop still leaves the rest of the walk to be looked at,
  // and `name` tells the stops apart in the output.
  void Look(const std::string& name, const std::string& path, double after = 0.3) {
    game->Wait(after);
    EXPECT_TRUE(Shown(path)) << name;
    EXPECT_THAT(Driver::ProblemList(), testing::IsEmpty()) << name;
    if (const char* folder = std::getenv("FARSTRIDE_SHOTS")) {
      // The language is part of the file name, as in `Korean-settings.png`, so the three runs do
      // not overwrite each other's pictures.
      Driver::Shot(Format("{0}/{1}-{2}.png", folder, options.language, name));
    }
  }
};

TEST_P(LooksTest, SettingsAndPrompts) {
  // Written before the start. A link without an address offers nothing to tap, so the addresses
  // bring those buttons into the walk.
  WriteFile("settings.ini",
            "url_market = https://a.example\nurl_terms = https://a.example\nurl_community = https://a.example\n"
            "url_games = https://a.example\nurl_notice_en = https://a.example\nurl_notice_ko = https://a.example\n"
            "url_notice_ja = https://a.example\nsupport_mail = help@a.example\n");
  StartResting();
  game->Wait(1);
  game->Tap("btn_settings");
  Look("settings", "SettingsPanel/btn_inquiry");
  game->Tap("btn_changelanguage");
  Look("menu", "Image_grid/entry2");
  game->Tap("Button_ESC");
  game->Tap("btn_framerate");
  Look("number", "PopNumberInput");
  game->Tap("PopNumberInput/btn_cancel");
  game->Tap("btn_recommender");
  Look("recommender", "InputField");
  game->Back();
  game->Back();
  User::ReqChangeNick(false, {});
  // Hangul and kana together, so both scripts are needed whichever language is running.
  game->Type("용사 ゆうしゃ");
  Look("nickname", "txt_limit");
  game->Back();
  // The first Back leaves the nickname prompt; this one finds nothing left to close and brings up
  // the question about quitting.
  game->Back();
  Look("quit", "MessageBox");
  game->Tap("MessageBox/btn_cancel");
  MessageBox::Show(L("ResetStat?"), Resource::Gem(-1'000'000), UIUtil::GetIcon("rbox"), nullptr, {});
  Look("cost", "go_require");
  game->Tap("MessageBox/btn_cancel");
  // Switched on directly, since waiting for it would take about 300 idle seconds.
  ScreenSaver::inst()->SetActive(true);
  game->Tap(Vec2{640, 360});
  Look("saver", "ScreenSaver/dim");
}

TEST_P(LooksTest, PopUpsAndToasts) {
  StartResting();
  RewardMsg::inst()->Enqueue(L("Reward"), "gem", 12'500);
  Look("reward", "RewardMsg");
  CloseRewards();
  game->Away(7200);
  Look("rewards", "RewardsMsg");
  CloseRewards();
  SimplePopup::Show(L("Settings"), UIUtil::GetIcon("gem"), Def::RandomTip(), 1, Vec2{0, -120});
  ToastGroup::Show(L("NotEnoughResource"));
  ToastGroup::Alert(L("NeedsToRestart"));
  Look("toasts", "SimplePopup/frame");
  // Toasts last a little over two seconds, so three clear them out of the next picture.
  game->Wait(3);
  Loading::inst()->Show("");
  // The circle appears only after about a second of waiting, hence more than the default 0.3.
  Look("busy", "Loading/circle", 1.2);
  Loading::inst()->Hide();

  Dialogue::Show("", "UI/narrator", "", "Icons/icon_rbox", L("App_Name"), Def::RandomTip(), {});
  // The line is written out gradually, so the picture waits for more of it.
  Look("dialogue", "dialog/text", 1.5);
  Dialogue::Hide();
  Clippy::Inst()->Show("UI/narrator", Def::RandomTip());
  ToastDeco::Show(L("Complete"), 1);
  DebugLog::Show("A line of the log");
  Place<RoundedRect>([](RoundedRect& box) { box.enableShadow = true; });
  Look("guide", "Clippy");
  Clippy::Inst()->Hide();
  game->Wait(3);
  PopInput::Show(L("InputNewName"), "Robin", {});
  Look("input", "Contents/InputField");
  game->Tap("PopInput(Clone)/btn_ok");
  Common_ScrollView::Show(L("Notice"), {}, true);
  Look("list", "title/btn_esc");
}

// The lambda turns the parameter into the test's suffix, as in
// `Interface/LooksTest.PopUpsAndToasts/Korean`.
INSTANTIATE_TEST_SUITE_P(Interface, LooksTest, testing::Values("English", "Korean", "Japanese"),
                         [](const auto& language) { return language.param; });

TEST_F(InterfaceTest, EveryTemplateCanBeBuilt) {
  StartResting();
  // Asleep, since fighters and shots expect their owners to set them up before they run.
  Node& shelf = Scene::Find("Canvas")->AddChild("shelf");
  RectTransform::Of(shelf);
  shelf.SetActive(false);
  for (const std::string& path : Resources::TemplatePaths()) {
    EXPECT_FALSE(Resources::LoadTemplate(path)->Instantiate(&shelf).components().empty()) << path;
  }
  UM::inst()->Show_StarRating();
  EXPECT_TRUE(Shown("Canvas/StarRatingPanel"));
}

TEST_F(InterfaceTest, AnOpenWindowInWhichNothingChangesCostsNoLayout) {
  StartResting();
  // The main screen has a ticker and clocks of its own.
  UM::HideScenes();
  for (const char* name : {"SettingsPanel", "StatPanel", "ArtifactsPanel", "EquipPanel", "ShopPanel"}) {
    UIWindow* window = UM::FindWindow(name);
    ASSERT_TRUE(window) << name;
    window->Show();
    game->Wait(3);
    // Flushes the layout still owed from opening, so that the baseline holds none of it.
    Widgets::Refresh();
    const uint64_t before = Widgets::work_done;
    // Refreshing after each of the 90 steps makes a change count in the frame that caused it. The
    // comparison is exact, so a single rebuild fails the window.
    for (int frame = 0; frame < 90; ++frame) {
      game->Step();
      Widgets::Refresh();
    }
    EXPECT_EQ(Widgets::work_done, before) << name;
    window->Hide();
  }
}

}  // namespace
