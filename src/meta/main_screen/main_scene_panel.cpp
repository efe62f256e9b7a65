/*
 * Draws the player's balances and the stage's state over the fight, and answers the buttons and
 * taps. Init registers for balance changes and then paints each value once; after that the
 * callbacks, a 0.1-second timer and calls from other screens keep the widgets current. The balance
 * callbacks ignore the change they are given and read the total from the player's record.
 */
#include "meta/main_screen/main_scene_panel.h"

#include <algorithm>

#include "battle/fighters/hero.h"
#include "battle/stage/stage.h"
#include "foundation/string_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "meta/boons/choice_panel.h"
#include "meta/stats/final_stat_panel.h"
#include "platform/prefs.h"
#include "ui/dialogs/common_little_menu.h"
#include "ui/popups/noti_badges.h"
#include "ui/screen_saver.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

void MainScenePanel::Init() {
  UIScene::Init();
  User::AddResourceCallback(Resource::kGem, Guard([this](int change) { Refresh_Gem(change); }));
  User::AddResourceCallback(Resource::kGold, Guard([this](int change) { Refresh_Gold(change); }));
  User::AddResourceBigCallback(Resource::kSoul, Guard([this](BigNumber change) { Refresh_Soul(change); }));
  User::inst()->onChangeNick.Add(this, &MainScenePanel::Refresh_Nick);

  // The first values are painted by hand, as registering a callback doesn't draw anything.
  Refresh_Nick();
  Refresh_Profile();
  Refresh_Power(0);
  Refresh_Gem();
  Refresh_Gold();
  Refresh_Soul();
  Refresh_Stage();
  // Counts as a first tap, so the hero regenerates once at the start.
  Btn_Tap();
  tg_repeat->SetOn(Prefs::GetInt(Key_Repeat) != 0);

  User::AddResourceCallback(Resource::kRbox, [](int) { NotiBadges::Noti("btn_rbox", User::data()->rbox); });
  // Gives the badge its first state through the callback just added.
  User::NotifyResource(Resource::kRbox);
  GM::AddTimer(0.1f, Guard([this] { Refresh_TimerProgress(); }));
}

// Escaped so that tags typed into a nickname show as text and don't format the label.
void MainScenePanel::Refresh_Nick() { txt_nick->SetText(RichText::Escape(User::data()->nick)); }

void MainScenePanel::Refresh_Profile() { img_profile->SetSprite(Hero::inst()->WornSprite(EquipType::Helm)); }

void MainScenePanel::Refresh_Power(BigNumber v) { txt_power->SetText(v.ToString()); }

void MainScenePanel::Refresh_Gem(int) { txt_gem->SetText(Format("{0:n0}", User::data()->gem)); }

void MainScenePanel::Refresh_Gold(int) { txt_gold->SetText(std::to_string(User::data()->gold)); }

void MainScenePanel::Refresh_Soul(BigNumber) { txt_soul->SetText(User::data()->soul.ToString()); }

void MainScenePanel::Refresh_Stage() {
  const StageMode mode = Stage::inst()->mode;
  txt_stage->SetText(Stage::inst()->GetStageName());
  fill_timer->SetFill(1);
  fill_progress->SetFill(1);
  txt_damage->SetText("");

  go_progress->SetActive(mode == StageMode::soul || mode == StageMode::gold || mode == StageMode::pvp);
  btn_exit->node()->SetActive(mode != StageMode::Normal);
  tg_repeat->node()->SetActive(mode == StageMode::Normal);
  txt_damage->node()->SetActive(mode == StageMode::rune);
}

void MainScenePanel::Refresh_TimerProgress() {
  const Stage& stage = *Stage::inst();
  const bool awaits_boss = stage.mode == StageMode::Normal && !stage.boss;
  const float time_left = stage.time / stage.timeMax;
  icon_boss_progress->SetActive(awaits_boss);
  // While the boss is awaited the bar fills up, otherwise it runs down: with 3 of 10 seconds left
  // it stands at 0.7 or at 0.3.
  fill_timer->SetFill(awaits_boss ? 1 - time_left : time_left);
  // A time below zero is shown as 0.0s.
  txt_timer->SetText(Format("{0:f1}s", std::max(0.0f, stage.time)));
  fill_progress->SetFill(stage.progress / stage.progressMax);
  // Taken back from the bar, so that the two agree: progress 3 of 8 reads 37.50%.
  txt_progress->SetText(Format("{0:f2}%", fill_progress->fill() * 100));
}

void MainScenePanel::Refresh_BuffText() { txt_buffs->SetText(""); }

void MainScenePanel::TextHpAdd(BigNumber n) {
  // Labels are reused in turn: with three, the calls take 0, 1, 2 and then 0 again. The list must
  // not be empty.
  Text& text = *txts_hpAdd.at(iter_txtHpAdd);
  iter_txtHpAdd = (iter_txtHpAdd + 1) % txts_hpAdd.size();

  Node* label = text.node();
  text.SetText(Format("+{0}", n));
  // After a full lap the label may still be animating; its old sequence would fight the new one
  // and switch it off early.
  Tweens::Kill(label);
  label->SetActive(true);
  label->SetLocalPosition({});
  label->SetLocalScale(2.5f);
  Sequence(label)
      .Append(Tweens::Scale(label, 1, 0.2f).SetEase(Ease::OutBack))
      .Append(Tweens::LocalMoveY(label, 25, 0.3f).SetEase(Ease::OutBack))
      .AppendCallback([label] {
        label->SetLocalScale(1);
        label->SetLocalPosition({});
        label->SetActive(false);
      });
}

void MainScenePanel::Btn_Tap() {
  // A dropped tap leaves dt_tap alone: of taps at 0.00, 0.10 and 0.20 s, the first and the third
  // count.
  const DateTime now = DateTime::Now();
  // A last tap in the future means that the clock was set back, which must not lock the field until it catches up.
  if (now >= dt_tap && now < dt_tap.AddSeconds(TapInterval)) return;
  dt_tap = now;
  Hero::inst()->RegenHP();
}

void MainScenePanel::Toggle_Repeat(bool v) {
  ToastGroup::Show(StringEx::L(Format("Repeat_{0}", v)));
  // Stored as 1 or 0, which Init reads back.
  Prefs::SetInt(Key_Repeat, v ? 1 : 0);
}

void MainScenePanel::Btn_ESC() { Stage::inst()->Result(false); }

void MainScenePanel::Btn_Screen() { ScreenSaver::inst()->SetActive(true); }

void MainScenePanel::Btn_Save() { User::SaveImmediately(true); }

void MainScenePanel::Btn_Power() { UM::Get<FinalStatPanel>()->Show(); }

void MainScenePanel::Btn_Rbox() { User::OpenRbox(); }

void MainScenePanel::Btn_Cheat() {
  const auto move_level = [](int step) {
    int& level = User::data()->stageCur.at(static_cast<size_t>(StageMode::Normal));
    // Stops at 0, so -10 from level 4 gives 0. Only the record is changed here; the running stage
    // isn't restarted.
    level = std::max(0, level + step);
  };
  Common_LittleMenu::Show(400, 55,
                          {{"Gem", [] { User::AddResource(Resource::kGem, 10'000); }},
                           {"Item", [] { Hero::inst()->CheatItems(); }},
                           {"Stat", [] { Hero::inst()->CheatStat(); }},
                           {"Reset", [] { Hero::inst()->CheatReset(); }},
                           {"Choice", [] { UM::Get<ChoicePanel>()->Show(false, 0, 0); }},
                           {"Stage +10", [=] { move_level(10); }},
                           {"Stage -10", [=] { move_level(-10); }},
                           {"Stage Time 0", [] { Stage::inst()->time = 2; }}});
}
