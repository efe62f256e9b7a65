#pragma once

#include <vector>

#include "platform/render.h"

/// Draws the running renderers that stand under no canvas.
class WorldDrawing {
 public:
  /// Into a batch begun afresh; `screen_corner` is where the game's picture lies in the window. Without a camera
  /// the batch's view is empty. The bottom `hidden_pixels` of the picture are covered, across all its width, by what
  /// is drawn over the world: nothing of the world is drawn there.
  static void Gather(Batch& batch, Vec2 screen_corner, float hidden_pixels = 0);

 private:
  friend class Renderer;

  static inline std::vector<Renderer*> renderers_;
};
