/*
 * Grows a row once its text is known: each enabling starts a routine that rebuilds the text's
 * layout a frame later and raises the preferred height if needed.
 */
#include "battle/effects/ui_pieces.h"

#include "platform/ui_layout.h"

void AutoUIScalingWithText::Awake() {
  _layout = node()->Get<LayoutElement>();
  _origin_height = _layout->preferred_size().y;
  _other = node()->Find("Text");
}

Routine AutoUIScalingWithText::Co_Fit() {
  constexpr float kPadding = 20;
  // Whoever shows the row sets its text afterwards.
  co_await WaitFrame();
  _other->rect()->RebuildLayout();
  const float needed = _other->rect()->size().y + kPadding;
  if (_origin_height < needed) _layout->SetPreferredSize({_layout->preferred_size().x, needed});
}
