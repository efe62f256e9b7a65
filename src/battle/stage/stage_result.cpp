/*
 * Ends a stage: pays and records what it earned, waits a moment, then shows the result window.
 * Result starts Co_Result, which does the paying and a first save before the pause, and the
 * display after it. `isResulting` keeps a second result from starting until EndResult clears it.
 * RewardSlots carries the rewards across the pause as functions that fill the window's slots.
 */
#include <cmath>

#include "battle/stage/stage.h"
#include "foundation/number_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "foundation/wait_ex.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "meta/main_screen/main_scene_panel.h"
#include "meta/quests/activate_with_level.h"
#include "meta/stages/result_panel.h"
#include "meta/stages/star_rating_panel.h"
#include "platform/online.h"
#include "ui/widgets/item_slot.h"
#include "ui/windows/um.h"

namespace {

constexpr float kTicketStageFactor = 30;
constexpr int kGemsForANewBest = 100;
constexpr float kSlowMotion = 0.15f;
constexpr int kLevelsBetweenRatingPrompts = 8;

// With `n` 8, whose cube root is 2, and `u` 0 this is 2 * (1 + 1) = 4 runes; with `u` 1 it is 2 *
// (10 + 1) = 22.
int RunesFor(const BigNumber& damage) {
  return NumberEx::Ceil(std::cbrt(damage.n) * (std::pow(10.0f, static_cast<float>(damage.u)) + 1));
}

// Adds as doubles, since a sum of two ints could overflow. `amount` may be negative, as with
// rating lost in a duel.
void AddUpTo(int& total, int amount) { total = NumberEx::ToInt(static_cast<double>(total) + amount); }

}  // namespace

/// What a result has paid. The window is filled only when it opens, since it may still be showing the result before.
class Stage::RewardSlots {
 public:
  void Add(Resource reward) {
    fillers_.push_back([reward](ItemSlot* slot) { reward.InitToSlot(slot); });
  }

  void AddRating(int change) {
    fillers_.push_back([change](ItemSlot* slot) {
      slot->NormalSlotBase();
      slot->SetIcons(ResourcesStore::LoadSprite("Icons/icon_crown"));
      slot->txt_5->SetText(StringEx::MarkColor(change));
    });
  }

  /// Returns how many it used.
  int Fill(const std::vector<Ref<ItemSlot>>& slots) const {
    // Rewards beyond the window's slots are paid all the same but not shown; the last added are
    // the first to go.
    const size_t count = std::min(fillers_.size(), slots.size());
    for (size_t i = 0; i < count; ++i) fillers_[i](slots[i]);
    return static_cast<int>(count);
  }

 private:
  std::vector<std::function<void(ItemSlot*)>> fillers_;
};

void Stage::Result(bool isWin) {
  if (isResulting) return;
  // A duel without an opponent has nothing to pay, so it ends as a failed match.
  if (IsAwaitingOpponent()) return FailMatch();
  co_result = StartRoutine(Co_Result(isWin));
}

Routine Stage::Co_Result(bool isWin) {
  isResulting = true;
  const StageMode finished = mode;
  const std::string description = DescribeResult();
  const bool advances = isWin && !modeSheet.at(mode).no_level_choice;

  // All of it is recorded before the pause, in which the player may enter another stage or leave the game.
  RewardSlots rewards;
  PayModeRewards(isWin, rewards);
  const auto current_level = [finished]() -> int& { return User::data()->stageCur.at(static_cast<size_t>(finished)); };
  // Counted now for the save and corrected after the pause: if level 12 became 13 and repeat is
  // then switched on, 0 - 1 takes it back to 12.
  const int step = advances ? LevelStep() : 0;
  current_level() += step;
  const bool is_new_best = advances && RecordBest(rewards);
  User::SaveImmediately(false);

  if (UM::inst()->showings.empty()) GM::AddTimeSlower(node(), kSlowMotion);
  co_await WaitEx::GetReal(2);

  // The repeat toggle may have changed meanwhile.
  if (advances) current_level() += LevelStep() - step;
  // The routine lets go of its own handle, so that an EndResult from here on cannot stop it before
  // the window opens.
  co_result = {};
  ReturnToNormal();

  ResultPanel& window = *UM::Get<ResultPanel>();
  window.Show(finished, rewards.Fill(window.rewardSlots), isWin, current_level(), description);
  const bool is_milestone =
      finished == StageMode::Normal && is_new_best && (level + 1) % kLevelsBetweenRatingPrompts == 0;
  if (is_milestone && User::data()->starRating == 0) StarRatingPanel::Show();
  User::SaveImmediately(false);
}

// Does nothing unless a result is under way. Cutting the pause short loses no reward, as they were
// saved before it.
void Stage::EndResult() {
  if (!std::exchange(isResulting, false)) return;
  co_result.Stop();
  GM::RemoveTimeSlower(node());
}

std::string Stage::DescribeResult() const {
  return GetStageName() + "\n" +
         (mode == StageMode::rune ? Format("{0}: {1}", StringEx::L("Damage"), rcd_damage.ToString())
                                  : Format("{0}: {1:f1}s", StringEx::L("Time"), timeMax - time));
}

// Must run once for a result, since it multiplies the stage's own counts in place for the slots
// below: 10 gold at level 5 becomes (10 + 5) * 30 = 450. Only a duel looks at `isWin`.
void Stage::PayModeRewards(bool isWin, RewardSlots& slots) {
  UserData& user = *User::data();
  if (mode == StageMode::soul) {
    rcd_soul *= kTicketStageFactor;
    user.soul += rcd_soul;
    User::NotifyResource(Resource::kSoul);
  } else if (mode == StageMode::gold) {
    rcd_gold = NumberEx::ToInt((static_cast<double>(rcd_gold) + level) * kTicketStageFactor);
    AddUpTo(user.gold, rcd_gold);
    User::NotifyResource(Resource::kGold);
  } else if (mode == StageMode::rune) {
    const int runes = RunesFor(rcd_damage);
    AddUpTo(user.rune, runes);
    User::NotifyResource(Resource::kRune);
    user.hi_rune = std::max(user.hi_rune, rcd_damage);
    slots.Add(Resource::Rune(runes));
  } else if (mode == StageMode::pvp) {
    // Worked out before the rating is touched, as it compares with the current one.
    const int change = GetWinMMR(isWin);
    AddUpTo(user.mmr, change);
    slots.AddRating(change);
  }
  if (rcd_gold > 0) slots.Add(Resource::Gold(rcd_gold));
  if (rcd_soul > 0) slots.Add(Resource::Soul(rcd_soul));
}

int Stage::LevelStep() const {
  const bool repeats = mode == StageMode::Normal && UM::Scene<MainScenePanel>()->tg_repeat->is_on();
  return repeats ? 0 : 1;
}

// The stored high is the level after the best one won: with 7 stored, winning 6 returns false,
// while winning 7 pays the gems and stores 8.
bool Stage::RecordBest(RewardSlots& slots) {
  if (level < User::data()->GetStageHigh(mode)) return false;

  const Resource gems = Resource::Gem(kGemsForANewBest);
  User::AddResource(gems);
  slots.Add(gems);
  User::data()->SetStageHigh(mode, level + 1);
  const std::string mode_name = EnumEx::Name(mode);
  if (level % 5 == 0) BackendMng::Log(Format("high_{0}_{1}", mode_name, level));
  ActivateWithLevel::Refresh_Stage();
  Online::LogAttribution("progress", {{"level_name", mode_name}, {"level_number", std::to_string(level)}});
  return true;
}
