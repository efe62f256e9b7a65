#pragma once

#include <array>
#include <vector>

#include "platform/clock.h"
#include "platform/widgets.h"
#include "ui/windows/ui_panel.h"

class RankItem;

/// The stage and rating leaderboards, each with the player's own standing.
class RankPanel : public UIWindow {
 public:
  Ref<Node> tr_stage, tr_pvp;
  std::vector<Ref<RankItem>> items_stage, items_pvp;
  Ref<Text> txt_title, txt_remaining, txt_myRank, txt_myScore, txt_myRank_pvp, txt_myScore_pvp;

  /// The countdown to the next of these times of day, in Seoul's time.
  std::array<int, 4> Hours{1, 7, 13, 17};
  int Min = 54;
  DateTime now, target;
  TimeSpan remaining;

  void Init() override;
  void Refresh();
  /// Reports a tab's number to the quests.
  void Tap(int n);

  void ReSetTime();
  void Refresh_1s();
};
