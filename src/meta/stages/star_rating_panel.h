#pragma once

#include "platform/node.h"

/// Asks the player to rate the game.
class StarRatingPanel : public Component {
 public:
  static constexpr const char* kTemplate = "PrefabLibrary/starRating_pn";
  static constexpr int kMostStars = 5;

  int stars = 0;
  /// Its children are the star images.
  Ref<Node> tr_stars;

  static void Show();

  void Starring(int star);
  /// Keeps the rating; the best one also opens the store page.
  void Summit();
  void ESC() { node()->Destroy(); }

  void Awake() override { Starring(0); }
};
