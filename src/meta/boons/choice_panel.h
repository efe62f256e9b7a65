#pragma once

#include <array>
#include <vector>

#include "game/records/boons.h"
#include "platform/widgets.h"
#include "ui/windows/ui_panel.h"

class ChoiceItem;

/// The boon window: three cards drawn at random, of which the player takes one. The game stands still while it is open.
class ChoicePanel : public UIWindow {
 public:
  Ref<Text> txt_count;
  /// Seconds of real time until the first card is taken for the player.
  float timer = 0;
  std::vector<Ref<ChoiceItem>> choiceItems;
  /// Keeps a tap meant for the field from picking a card.
  Ref<Node> go_touchProtector;
  /// The weights of gold, soul, god, spirit, artifact, spell, thrown weapon and health.
  std::array<int, 8> chances_all{8, 13, 7, 16, 7, 20, 20, 9};
  std::array<int, 8> chances_pvp{0, 0, 7, 16, 7, 20, 20, 0};

  using UIWindow::Show;
  /// Opens with new cards; before a duel, as pick `iter` (from 0) of `max`. A draw asked for while the window is open
  /// waits its turn, and opens in the frame after the window has closed.
  void Show(bool isPVP, int iter, int max);
  /// The window is open, or a draw waits for it.
  bool IsBusy() const { return isActive() || !waiting_.empty(); }

  /// Lights the best cards.
  void CompareItmes();
  void RandomItem(ChoiceItem& card, bool isPVP);
  static ChoiceData GoldChoice();
  static ChoiceData SoulChoice();
  static ChoiceData HealthChoice() { return {.type = ChoiceType::Health}; }
  /// New cards, for testers only.
  void CheatReroll();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Draw {
    bool is_pvp;
    int iter, max;
  };

  void Open(Draw draw);
  void OpenNext();
  void Deal(bool is_pvp);
  Routine Co_Countdown();

  std::vector<Draw> waiting_;
  RoutineHandle countdown_;
};
