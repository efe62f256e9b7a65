/*
 * Runs the guide as one routine over a table indexed by the record's `tut`. The routine shows a
 * step, polls its progress and switches the button on; the button's handler pays and raises `tut`,
 * which lets the routine go on. `Scenario` has to run first, since it sets `u`.
 */
#include "meta/quests/guide_quest.h"

#include "battle/fighters/hero.h"
#include "battle/stage/stage.h"
#include "foundation/string_ex.h"
#include "foundation/ui_ex.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "meta/quests/activate_with_level.h"
#include "platform/online.h"
#include "ui/widgets/ui_util.h"

namespace {

constexpr int kGemsAStep = 50;
constexpr Wait kPoll{0.1f, true};
constexpr int kRegenerationStep = 1;

struct Step {
  int (*progress)();
  int condition;
};

constexpr Step kSteps[] = {
    {[] { return User::data()->lv_soul; }, 10},
    {[] { return Hero::inst()->cnt_regen; }, 30},
    {[] { return std::min(User::data()->stageHigh, 1); }, 1},
    {[] { return Stage::inst()->mode != StageMode::Normal ? 1 : 0; }, 1},
    {[] { return Stage::inst()->mode == StageMode::Normal ? 1 : 0; }, 1},
    {[] { return User::data()->rcd_int["gacha"]; }, 10},
};

}  // namespace

void GuideQuest::Awake() {
  I = this;
  btn->SetActive(false);
}

void GuideQuest::Scenario() {
  u = User::data();
  if (u->tut < 0) return Finish();
  StartRoutine(Co_Steps());
}

Routine GuideQuest::Co_Steps() {
  for (const Step& step : kSteps) {
    while (u->tut < iter) co_await kPoll;
    // Steps claimed earlier are passed without a wait: with `tut` 3, `iter` runs through 0, 1 and
    // 2 and stops at 3.
    if (u->tut != iter++) continue;
    // Regenerations from before this step must not count towards its 30.
    if (u->tut == kRegenerationStep) Hero::inst()->cnt_regen = 0;
    Set(Resource::Gem(kGemsAStep), step.progress(), step.condition);
    while (step.progress() < step.condition) {
      Refresh(step.progress(), step.condition);
      co_await kPoll;
    }
    // Shows 10/10 even if the player overshot to 12. The button then stays on, even if the player
    // leaves the battle mode that met the step.
    Refresh(step.condition, step.condition);
  }
  while (u->tut < iter) co_await kPoll;
  Finish();
}

void GuideQuest::Set(Resource step_reward, int prog, int condition) {
  reward = std::move(step_reward);
  txt_title->SetText(StringEx::L(Format("tut_{0}", u->tut)));
  txt_reward->SetText(Format("x{0}", reward.n));
  img_reward->SetSprite(UIUtil::GetIcon(reward.r));
  btn->SetActive(false);
  Refresh(prog, condition);
}

void GuideQuest::Refresh(int prog, int condition) {
  UiEx::FractionalText(txt_progress, prog, condition);
  UiEx::FillAmount(fill_progress, static_cast<float>(prog), static_cast<float>(condition));
  if (prog >= condition) btn->SetActive(true);
}

void GuideQuest::Btn_Get() {
  // The next step is set only at the next poll, and until then a second tap would pay again.
  btn->SetActive(false);
  // Built before `tut` is raised: at step 2 the key is "tut_2", the logged step is 2 and the
  // record goes to 3.
  const std::string key = Format("tut_{0}", u->tut);
  const int step = u->tut++;
  BackendMng::Log(key);
  User::GetReward(reward, StringEx::L(key));
  ActivateWithLevel::Refresh_Tut();
  Online::LogAttribution("tutorial", {{"step_name", "tutorial"}, {"step", std::to_string(step)}});
}

void GuideQuest::Finish() {
  u->tut = -1;
  // With -1 in the record, this opens the gates that still wait for a guide step.
  ActivateWithLevel::Refresh_Tut();
  node()->Destroy();
}
