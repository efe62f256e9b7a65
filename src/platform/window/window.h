#pragma once

#include "platform/math.h"

struct SDL_Window;

/// What the parts of the display share.
namespace GameWindow {

SDL_Window* handle();
/// Fits the 16:9 picture into the window's present size.
void Measure();
/// Draws the next picture even if it is the last one again, since the window lost what it showed.
void Repaint();
/// From the window's own points, counted from the top left, to screen pixels; and back.
Vec2 ToScreen(Vec2 point);
Vec2 FromScreen(Vec2 pixel);

/// Between the desktop's whole screen, with bars around the picture, and the window; the game remembers the choice.
void ToggleFullScreen();

}  // namespace GameWindow
