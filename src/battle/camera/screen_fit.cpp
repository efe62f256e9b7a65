/*
 * Fits a camera to the shape of the screen, either once by cutting its viewport or again at each
 * change of resolution by setting its size.
 */
#include "battle/camera/screen_fit.h"

#include "platform/format.h"
#include "platform/log.h"

void CameraResolution::Awake() {
  const float screen_ratio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  Debug::Log(Format("<color=cyan>{0} {1} {2}</color>", Screen::width(), Screen::height(), screen_ratio));
  // Above 1 the screen is too wide. At 3:4 against 9:16 it is 1.33, so the view gets 0.75 of the
  // width, starting at 0.125.
  const float excess = screen_ratio / (static_cast<float>(w) / static_cast<float>(h));
  Rect& view = node()->Get<Camera>()->viewport;
  if (excess >= 1) {
    view.width = 1 / excess;
    view.x = (1 - view.width) / 2;
  } else {
    view.height = excess;
    view.y = (1 - view.height) / 2;
  }
}

void CameraScaler::Fit() {
  if (!m_Camera) m_Camera = node()->Get<Camera>();
  // The size is half the height: a width of 7.2 at aspect 0.5625 gives 6.4.
  m_Camera->size = static_cast<float>(CameraTargetWidth / m_Camera->aspect() * 0.5);
}

// The saved resolution starts at -1, so the first update always fits.
void CameraScaler::Update() {
  if (Screen::width() == m_CurrentScreenWidth && Screen::height() == m_CurrentScreenHeight) return;
  m_CurrentScreenWidth = Screen::width();
  m_CurrentScreenHeight = Screen::height();
  Fit();
}
