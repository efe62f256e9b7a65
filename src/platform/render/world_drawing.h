#pragma once

#include <vector>

#include "platform/render.h"

/// Draws the running renderers that stand under no canvas.
class WorldDrawing {
 public:
  /// `screen_corner` is where the game's picture lies in the window. Returns the number of draw calls.
  static int Draw(Batch& batch, Vec2 screen_corner);

 private:
  friend class Renderer;

  static inline std::vector<Renderer*> renderers_;
};
