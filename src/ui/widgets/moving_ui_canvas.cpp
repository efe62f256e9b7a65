/*
 * Sets up the two pools of floating elements under this node, each with twenty.
 */
#include "ui/widgets/moving_ui_canvas.h"

#include "battle/indicators/floating_text.h"

void MovingUICanvas::Start() {
  constexpr int kPoolSize = 20;
  FloatingUI::PoolTemplate("PrefabLibrary/floating_ui", kPoolSize, node());
  FloatingText::PoolTemplate("PrefabLibrary/floating_text", kPoolSize, node());
}
