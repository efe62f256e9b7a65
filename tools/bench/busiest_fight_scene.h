#pragma once

#include "tools/playtest/driver.h"

class Stage;

/// The busiest fight of the game: stage 13 with 29 enemies, four spirits, a boss and volleys of a falling spell, held
/// at its peak. One in the life of a process, since the game is.
class BusiestFightScene {
 public:
  /// In a real window unless `headless`; throws `std::runtime_error`, saying why, where none can be opened.
  explicit BusiestFightScene(bool headless);

  /// One frame of logic, with the crowd kept full.
  void Step();
  /// Ends the pickups' waits and lets the crowd gather, drawing every `draw_every`th frame so that the pictures that
  /// the fight needs are loaded.
  void WarmUp(int draw_every);
  /// Nobody of the player's side fell.
  bool lasted() const;

 private:
  Driver driver_;
  Stage& stage_;
};
