// A sensible player. He may read whatever the screen would tell him, but he acts by taps alone.

#include <algorithm>

#include "battle/fighters/hero.h"
#include "battle/stage/stage.h"
#include "foundation/enum_ex.h"
#include "game/player/user.h"
#include "game/services/ad_card.h"
#include "game/tables/game_data.h"
#include "meta/boons/choice_item.h"
#include "meta/boons/choice_panel.h"
#include "meta/stages/result_panel.h"
#include "meta/stats/stat_items.h"
#include "meta/summons/summon_panel.h"
#include "platform/format.h"
#include "platform/scene.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/players.h"
#include "tools/playtest/widget_paths.h"
#include "ui/windows/um.h"

namespace {

/// Seconds between two looks at the field, two rounds of the upgrades, and two rounds of everything else.
constexpr double kGlance = 0.25, kUpgradeRound = 120, kChoreRound = 600;
/// While the guide leads him he looks everywhere this often.
constexpr double kGuideRound = 20;
/// For a window to open, or a reveal to go on.
constexpr double kBeat = 0.3;
/// However rich he is, a visit ends.
constexpr int kMostPresses = 200, kMostRounds = 20, kMostSummons = 30, kMostDismissals = 60;
constexpr char kAutoRegenItem[] = "iab_regen";

/// What closes each thing that is not a window. He answers every question that he did not bring up with no.
constexpr const char* kClosers[] = {
    "RewardMsg/btn_ok",   "RewardsMsg/btn_ok",        "btn_cancel", "Button_ESC", "GachaPanel/btn_skip",
    "GachaPanel/btn_esc", "StarRatingPanel/btn_close"};

/// How the levels are shared among the stats, by stat number.
constexpr struct {
  const char* key;
  float share;
} kBuild[] = {{"hp", 2},  {"rgn", 1}, {"tuf", 1.5f}, {"atk", 3},    {"mag", 1.5f}, {"acc", 1},
              {"cri", 1}, {"def", 2}, {"res", 1},    {"eva", 0.5f}, {"crr", 0.5f}};

/// The stat that lags furthest behind its share.
const char* NextStat(const BasicStatLevel& levels) {
  int best = 0;
  const auto lag = [&levels](int stat) { return static_cast<float>(levels[stat] + 1) / kBuild[stat].share; };
  for (int stat = 1; stat < BasicStatLevel::kStatCount; ++stat) {
    if (lag(stat) < lag(best)) best = stat;
  }
  return kBuild[best].key;
}

class Bot {
 public:
  Bot(Driver& driver, double seconds) : driver_(driver), until_(Time::real_now() + seconds) {}

  void Play() {
    while (HasTime()) {
      for (Habit& habit : habits_) {
        if (!HasTime() || Time::real_now() < habit.due) continue;
        habit.due = Time::real_now() + (player().IsTutorialOver() ? habit.period : kGuideRound);
        (this->*habit.work)();
      }
      Glance();
    }
  }

 private:
  struct Habit {
    void (Bot::*work)();
    double period, due;
  };

  static UserData& player() { return *User::data(); }
  bool HasTime() const { return Time::real_now() < until_; }

  void Glance() {
    if (TopWindow()) Dismiss();
    if (!player().IsTutorialOver()) Press("GuideQuest/btn");
    const Hero& hero = *Hero::inst();
    const bool must_tap = !player().rcd_int.contains(kAutoRegenItem) && hero.hp_cur < hero.stat.hp;
    if (must_tap || !player().IsTutorialOver()) Press("btn_tap");
    driver_.Wait(kGlance);
  }

  /// The result card dims nothing, and goes by itself.
  static UIWindow* TopWindow() {
    const auto& open = UM::inst()->showings;
    const auto top =
        std::find_if(open.rbegin(), open.rend(), [](UIWindow* window) { return !dynamic_cast<ResultPanel*>(window); });
    return top == open.rend() ? nullptr : static_cast<UIWindow*>(*top);
  }

  /// Deals with one thing that stands before the window in use. False when there is none.
  bool DismissOne() {
    if (Scene::FindActive<AdCard>()) return true;
    for (const char* button : kClosers) {
      if (driver_.TryTap(button)) return true;
    }
    if (const Ref<ChoicePanel> boons = UM::Get<ChoicePanel>(); boons->isActive()) {
      const auto worth = [](ChoiceItem* a, ChoiceItem* b) { return a->Score() < b->Score(); };
      driver_.TryTap(*(*std::max_element(boons->choiceItems.begin(), boons->choiceItems.end(), worth))->node());
      return true;
    }
    // A result that ends while a window is open comes over it, where it may hide what he wants to press.
    const auto& open = UM::inst()->showings;
    const bool covers = open.size() > 1 && dynamic_cast<ResultPanel*>(static_cast<UIWindow*>(open.back()));
    if (covers && driver_.TryTap("ResultPanel/btn_close")) return true;
    if (!TopWindow() || TopWindow() == window_) return false;
    driver_.Back();
    return true;
  }

  void Dismiss() {
    for (int i = 0; i < kMostDismissals && DismissOne(); ++i) driver_.Wait(kBeat);
  }

  bool Press(const std::string& path) {
    if (driver_.TryTap(path)) return true;
    if (!Driver::Find(path)) return false;
    Dismiss();
    return driver_.TryTap(path);
  }

  /// Presses every match once; with `again`, for as long as it can be pressed.
  void PressAll(const std::string& path, bool again = true) {
    const std::vector<Node*> matches = MatchPath(path);
    for (const Ref<Node>& button : std::vector<Ref<Node>>(matches.begin(), matches.end())) {
      for (int i = again ? kMostPresses : 1; i > 0 && button && driver_.TryTap(*button); --i) Dismiss();
    }
  }

  /// Opens a window by its button on the main screen, if that is there yet, and closes it after `work`.
  void Visit(const char* button, const Action& work) {
    Dismiss();
    if (!Press(button)) return;
    window_ = TopWindow();
    driver_.Wait(kBeat);
    work();
    window_ = nullptr;
    Dismiss();
  }

  void BuyStats() {
    Visit("btn_stat", [this] {
      const HeroData& hero = player().hero;
      Press("StatPanel/tab_soul");
      for (int left = kMostPresses; left > 0 && player().soul >= StatItemSoul::PriceCurrent(); --left) {
        if (!Press(Format("StatPanelSoul/{0}/btn_up", NextStat(hero.stat_soul)))) break;
      }
      if (player().rune == 0 || !Press("StatPanel/tab_rune")) return;
      for (int left = kMostPresses; left > 0; --left) {
        if (!Press(Format("StatPanelRune/{0}/btn_up", NextStat(hero.stat_rune)))) break;
      }
    });
  }

  void Claim() {
    Visit("btn_attendance", [this] { PressAll("AttendancePanel/tr_table/Button", false); });
    Visit("btn_timeReward", [this] { PressAll("OnlineRewardPanel/tr_table/Button", false); });
    Visit("btn_mailbox", [this] { PressAll("MailboxPanel/MailItem", false); });
    Visit("btn_passes", [this] { PressAll("PassesPanel/btn_free", false); });
    Visit("btn_ranks", [] {});
    Visit("btn_ads", [this] { Press("AdsPanel/btn_gem"); });
    Visit("btn_quests", [this] {
      for (const char* tab : {"QuestsPanel/tab_daily", "QuestsPanel/tab_repeating"}) {
        if (Press(tab)) PressAll("QuestsPanel/btn_reward");
      }
    });
  }

  /// Takes what is free, and saves up for the charm that spares him the tapping.
  void Shop() {
    Visit("btn_shop", [this] {
      for (const IAPMeta& item : GameData::meta().iapArr) {
        const bool is_charm = item.id == kAutoRegenItem && player().gem >= item.price;
        if (item.priceType != IAPMeta::KEY_TIME && !is_charm) continue;
        Press("ShopPanel/tab_" + item.category);
        Press(Format("ShopPanel/{0}/btn_purchase", item.id));
        driver_.Wait(kBeat);
        driver_.TryTap("MessageBox/btn_ok");
        Dismiss();
      }
    });
  }

  void Summon() {
    Visit("btn_summon", [this] {
      // Small summons spread over the collections, whose first levels are the cheapest.
      const bool is_saving = player().IsTutorialOver() && !player().rcd_int.contains(kAutoRegenItem);
      for (int left = is_saving ? 0 : player().IsTutorialOver() ? kMostSummons : 1; left > 0; --left) {
        if (player().gem < -SummonPanel::Price || !Press("SummonPanel/btn_summon1")) break;
        while (UM::Get<SummonPanel>()->isIng) {
          Dismiss();
          driver_.Wait(kBeat);
        }
      }
    });
    for (int left = kMostRounds; left > 0 && player().rbox > 0 && Press("btn_rbox"); --left) Dismiss();
  }

  void LevelCollections() {
    Visit("btn_equip", [this] { PressAll("EquipPanel/btn_up"); });
    Visit("btn_spirits", [this] { PressAll("SpiritsPanel/btn_up"); });
    Visit("btn_gods", [this] { LevelShards("GodsPanel"); });
    Visit("btn_artifacts", [this] { LevelShards("ArtifactsPanel"); });
  }

  /// Enhancing gets dearer with each level, so he goes round the rows.
  void LevelShards(const std::string& window) {
    PressAll(window + "/btn_up");
    for (int gold = -1, left = kMostRounds; gold != player().gold && left > 0; --left) {
      gold = player().gold;
      PressAll(window + "/btn_ehc", false);
    }
  }

  /// Spends a ticket, on each kind of stage in turn; without one, a duel charge.
  void PlaySideStage() {
    if (Stage::inst()->mode != StageMode::Normal || (!player().IsTutorialOver() && player().tut != 3)) return;
    Visit("btn_stages", [this] {
      constexpr StageMode kTurns[] = {StageMode::rune, StageMode::soul, StageMode::gold};
      const StageMode mode = player().ticket > 0 ? kTurns[player().time / 60 % 3] : StageMode::pvp;
      if (!Press("StagesPanel/tab_" + EnumEx::Name(mode))) return;
      while (driver_.TryTap("StagesPanel/btn_next")) continue;
      Press(mode == StageMode::pvp ? "StagesPanel/btn_pvp" : "StagesPanel/btn_try");
    });
  }

  /// They last from one spell of play to the next, so that many short ones are like one long one.
  static inline Habit habits_[] = {{&Bot::Claim, kChoreRound, 0},      {&Bot::Shop, kChoreRound, 0},
                                   {&Bot::Summon, kChoreRound, 0},     {&Bot::LevelCollections, kChoreRound, 0},
                                   {&Bot::BuyStats, kUpgradeRound, 0}, {&Bot::PlaySideStage, kChoreRound, 0}};

  Driver& driver_;
  const double until_;
  /// The window in use, if any.
  Ref<UIWindow> window_;
};

}  // namespace

void PlayAsBot(Driver& driver, double seconds) { Bot(driver, seconds).Play(); }
