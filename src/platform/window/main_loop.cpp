#include <SDL.h>

#include <ctime>
#include <map>
#include <thread>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/engine/systems.h"
#include "platform/frame_time.h"
#include "platform/input.h"
#include "platform/window/window.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// A machine that falls farther behind than this lets the game run slow, and stays responsive.
constexpr int kMostFramesPerPicture = 15;
constexpr double kMinimisedPollSeconds = 0.1;
/// A longer gap between two passes means that the system slept or the process was stopped.
constexpr double kLongestPassSeconds = 10;

/// Counts system sleep as well.
double Seconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

Vec2 ScreenPoint(int x, int y) { return GameWindow::ToScreen({static_cast<float>(x), static_cast<float>(y)}); }

void FeedOwnedText(void (*feed)(std::string), char* text) {
  feed(text ? text : "");
  SDL_free(text);
}

void FeedKey(const SDL_KeyboardEvent& event) {
  static const std::map<SDL_Keycode, Key> kKeys = {
      {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
      {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
      {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},             {SDLK_r, Key::R}};
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return FeedOwnedText(Input::Feed::Text, SDL_GetClipboardText());
  const auto key = kKeys.find(event.keysym.sym);
  if (key != kKeys.end() && !(event.repeat && key->second == Key::Escape)) Input::Feed::KeyDown(key->second);
}

class MainLoop {
 public:
  void Run() {
    double next_frame = Seconds(), next_picture = next_frame, last_pass = next_frame;
    while (!Engine::has_quit()) {
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      const double now = Seconds();
      if (now - std::exchange(last_pass, now) > kLongestPassSeconds && !minimised_) Engine::Resume();
      if (minimised_ && !closing_) {
        // The save that pausing made must still go out.
        Shielded(Engine::on_frame());
        Sleep(kMinimisedPollSeconds);
        next_frame = next_picture = Seconds();
        continue;
      }

      // Half a frame of slack keeps a screen whose rate is nearly ours from getting none and then two.
      next_frame = std::max(next_frame, now - (kMostFramesPerPicture - 1) * kFrameSeconds);
      for (; next_frame <= now + kFrameSeconds / 2; next_frame += kFrameSeconds) Engine::Step();
      FollowWishes();
      Display::Draw();

      next_picture = std::max(next_picture + 1.0 / Application::target_frame_rate(), now);
      Sleep(next_picture - Seconds());
    }
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closing_ = true;
        return Application::Quit();
      case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
      case SDL_MOUSEMOTION: return Input::Feed::PointerMove(ScreenPoint(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return (event.button.state ? Input::Feed::PointerDown : Input::Feed::PointerUp)(ScreenPoint(event.button.x, event.button.y));
      case SDL_MOUSEWHEEL: return Input::Feed::Wheel(event.wheel.preciseY);
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: return HandleFinger(event.tfinger);
      case SDL_KEYDOWN: return FeedKey(event.key);
      case SDL_TEXTINPUT: return Input::Feed::Text(event.text.text);
      case SDL_TEXTEDITING: return Input::Feed::Composition(event.edit.text);
      case SDL_TEXTEDITING_EXT: return FeedOwnedText(Input::Feed::Composition, event.editExt.text);
    }
  }

  void HandleWindow(int change) {
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) GameWindow::Measure();
    const bool is_back = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    if (change == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised_, true)) {
      AudioSystem::Suspend(true);
      Engine::Pause();
    } else if (is_back && std::exchange(minimised_, false)) {
      AudioSystem::Suspend(false);
      Engine::Resume();
    }
  }

  /// The first finger also comes as the mouse, so only the others are fed.
  void HandleFinger(const SDL_TouchFingerEvent& event) {
    const int number = fingers_.try_emplace(event.fingerId, static_cast<int>(fingers_.size())).first->second;
    int width = 0, height = 0;
    SDL_GetWindowSize(GameWindow::handle(), &width, &height);
    const Vec2 point{event.x * static_cast<float>(width), event.y * static_cast<float>(height)};
    if (number > 0) Input::Feed::Finger(number, GameWindow::ToScreen(point), event.type != SDL_FINGERUP);
    if (event.type == SDL_FINGERUP) fingers_.erase(event.fingerId);
  }

  /// Passes on what the game wants of the keyboard and the screen saver.
  void FollowWishes() {
    Device::KeepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    const std::optional<Rect> caret = InputSystem::text_entry();
    if (std::exchange(caret_, caret) == caret) return;
    if (!caret) return SDL_StopTextInput();
    const Vec2 top = GameWindow::FromScreen({caret->x, caret->max().y}), bottom = GameWindow::FromScreen(caret->min());
    SDL_Rect box{static_cast<int>(top.x), static_cast<int>(top.y), 1, static_cast<int>(bottom.y - top.y)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&box);
  }

  bool minimised_ = false, closing_ = false;
  std::map<SDL_FingerID, int> fingers_;
  std::optional<Rect> caret_;
};

}  // namespace

void Display::Run() { MainLoop().Run(); }
