#pragma once

#include <vector>

#include "platform/controls.h"

class RankItem;

/// Covers the main scene while the game gets ready, and until the player presses Start.
class TitleScene : public Component {
 public:
  Ref<Text> txt_version, txt_message, txt_prolog;
  Ref<Node> go_title, go_loading;
  Ref<Button> btn_start;
  /// Holds the rows of the leaderboard, as it stood at the last start.
  Ref<Node> tr_rankers;
  std::vector<Ref<RankItem>> rankItems;
  int countWake = 0;

  static TitleScene* Instantiate();

  void Btn_Start() { node()->Destroy(); }
  /// Enough taps open the log viewer.
  void WakeReporter();

  void Start() override;
  void Update() override;

 private:
  void ShowRankers();
};
