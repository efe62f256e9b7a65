#pragma once

#include <vector>

#include "platform/render.h"

/// Draws the running renderers that stand under no canvas.
class WorldDrawing {
 public:
  /// Into a batch begun afresh; `screen_corner` is where the game's picture lies in the window. Without a camera
  /// the batch's view is empty.
  static void Gather(Batch& batch, Vec2 screen_corner);

 private:
  friend class Renderer;

  static inline std::vector<Renderer*> renderers_;
};
