#pragma once

#include "battle/stage/stage.h"
#include "tests/game/player_test.h"

/// Plays the windows of a player who has the guide behind him.
class WindowTest : public PlayerTest {
 protected:
  /// Starts with the fight switched off, so that the clocks run and nothing is earned meanwhile.
  UserData& StartResting(std::string_view record = "{}") {
    Json merged = Json::Parse(R"({"tut": -1, "attCheck": true, "stageHigh": 20})");
    const Json given = Json::Parse(record);
    for (const auto& [name, value] : given.Members()) merged.Set(name, value);
    Start(merged.Write());
    Stage::inst()->node()->SetActive(false);
    CloseRewards();
    return *User::data();
  }

  /// Taps each in turn, and closes the reward pop-ups that follow.
  void Tap(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
      game->Tap(path);
      CloseRewards();
    }
  }
  void CloseRewards() {
    while (game->TryTap("RewardMsg/btn_ok") || game->TryTap("RewardsMsg/btn_ok")) game->Step();
  }

  /// Empty while the button shows none.
  static std::string BadgeOn(const std::string& button) {
    const std::string path = button + "/NotiBadges";
    return Driver::Find(path) ? Driver::TextOf(path) : "";
  }
};
