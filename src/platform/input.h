#pragma once

#include <span>
#include <string>

#include "platform/math.h"

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, R };

/// What the player does, as of this frame. The mouse is a finger and Escape is the back key. Positions are screen
/// pixels from the bottom left.
namespace Input {

struct Touch {
  Vec2 position, delta;
};

/// Went down in this frame, is down, went up in this frame.
bool pointer_pressed();
bool pointer_held();
bool pointer_released();
Vec2 pointer_position();
/// Notches turned in this frame; away from the player is positive.
float wheel();
std::span<const Touch> touches();

bool KeyPressed(Key key);
/// Takes a key press for oneself: true once, and `KeyPressed` is false for the rest of the frame.
bool ConsumeKey(Key key);

/// In g; zero without a sensor.
Vec3 acceleration();

/// UTF-8 typed or pasted in this frame, and the input method's unfinished text.
const std::string& typed_text();
const std::string& composition();
/// While an entry field has the focus. `caret` is where the input method may show its candidates, in screen pixels.
void StartTextEntry(Rect caret);
void StopTextEntry();

/// How the window and the test driver feed events. They are queued and take effect at the start of a frame; a press and
/// its release never fall into the same frame.
namespace Feed {
void PointerMove(Vec2 position);
void PointerDown(Vec2 position);
void PointerUp(Vec2 position);
void Wheel(float notches);
/// Fingers after the first, numbered from 1.
void Finger(int number, Vec2 position, bool down);
void KeyDown(Key key);
void Text(std::string text);
void Composition(std::string text);
void Acceleration(Vec3 g);
}  // namespace Feed

}  // namespace Input
