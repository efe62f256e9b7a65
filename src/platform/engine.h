#pragma once

#include <optional>
#include <string>

#include "platform/event.h"

/// What the game may ask of the process that it runs in.
namespace Application {

/// Takes effect at the end of the frame.
void Quit();

/// Pictures a second. The game's pace does not depend on it.
int target_frame_rate();
void SetTargetFrameRate(int pictures_a_second);

}  // namespace Application

/// The frame, for whoever drives it: the window, the test driver or a test.
namespace Engine {

/// One frame of logic: input, `on_frame`, start hooks, contacts, updates, routines and delayed calls, tweens, late
/// updates, end-of-frame routines; then destruction, scene loads and quitting.
void Step();

/// Raised early in every frame, to pump outside services.
Event<>& on_frame();

/// Tell the components that the game went to the background or came back.
void Pause();
void Resume();

/// The frame in which `Application::Quit` was called is over, and the components have heard of it.
bool has_quit();

/// Destroys every node and sets the frame clock back. What is registered by name or path stays.
void Reset();

}  // namespace Engine

/// The window, or an unseen picture where there is no screen.
namespace Display {

struct Options {
  std::string title;
  /// The window's size, also when it comes back from full screen.
  int width = 1280, height = 720;
  /// The desktop's whole screen rather than a window; unset for what the player chose last.
  std::optional<bool> fullscreen;
  /// No window and no sound device. The drawing context is then made only when the first picture is drawn.
  bool headless = false;
};

/// Throws `std::runtime_error` with one clear line when there is no display or no usable GL.
void Open(const Options& options);
void Close();

/// Draws one picture: the world, then the canvases. While an opaque layer over the whole screen holds still, the
/// picture on screen is kept instead, and this gives false.
bool Draw();

/// Runs frames in real time, feeds input, draws and sleeps, until the game has quit.
void Run();

void SetClipboard(const std::string& text);

}  // namespace Display
