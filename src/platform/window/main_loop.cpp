/*
 * Drives the game: a pass empties SDL's event queue into the input feed, runs the frames of logic
 * that are due, passes the game's wishes on to SDL, draws a picture and sleeps until the next is
 * due. The pacer says how many frames are due and when the next picture is. While the window is
 * minimised the loop only polls, with no step and no picture. Minimising and coming back pause or
 * resume the engine and the sound together, and start the pacer afresh.
 */
#include <SDL.h>

#include <ctime>
#include <map>
#include <thread>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/engine/systems.h"
#include "platform/input.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window.h"

namespace {

// Also the longest that a restore or quit event waits in the queue before a minimised loop sees
// it.
constexpr double kMinimisedPollSeconds = 0.1;

/// Counts system sleep as well.
double Seconds() {
  timespec now{};
  // Linux's monotonic clock stands still while the system is suspended, and the pacer notices
  // sleep only as a gap between two of these readings.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

Vec2 ScreenPoint(int x, int y) { return GameWindow::ToScreen({static_cast<float>(x), static_cast<float>(y)}); }

// Takes over `text`, which SDL allocated. The feed gets its own string before the free, and a null
// becomes an empty string, since a std::string can't be made from null.
void FeedOwnedText(void (*feed)(std::string), char* text) {
  feed(text ? text : "");
  SDL_free(text);
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key_code = event.keysym.sym;
  const bool enter = key_code == SDLK_RETURN || key_code == SDLK_KP_ENTER;
  // F11 and Alt+Enter end here, so Enter with Alt held doesn't reach the game. Repeats are
  // swallowed too, or a held key would flip the window back and forth.
  if (key_code == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT))) {
    if (!event.repeat) GameWindow::ToggleFullScreen();
    return;
  }
  static const std::map<SDL_Keycode, Key> kKeys = {{SDLK_ESCAPE, Key::Escape},
                                                   {SDLK_AC_BACK, Key::Escape},
                                                   {SDLK_RETURN, Key::Enter},
                                                   {SDLK_KP_ENTER, Key::Enter},
                                                   {SDLK_DELETE, Key::Delete},
                                                   {SDLK_BACKSPACE, Key::Backspace},
                                                   {SDLK_LEFT, Key::Left},
                                                   {SDLK_RIGHT, Key::Right},
                                                   {SDLK_HOME, Key::Home},
                                                   {SDLK_END, Key::End},
                                                   {SDLK_r, Key::R}};
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
    return FeedOwnedText(Input::Feed::Text, SDL_GetClipboardText());
  const auto key = kKeys.find(event.keysym.sym);
  // A held Escape counts once, so it can't close one thing after another; other keys repeat, as
  // Backspace and the arrows must when held.
  if (key != kKeys.end() && !(event.repeat && key->second == Key::Escape)) Input::Feed::KeyDown(key->second);
}

class MainLoop {
 public:
  void Run() {
    while (!Engine::has_quit()) {
      for (SDL_Event event; SDL_PollEvent(&event);) {
        NoticeWaking();
        Handle(event);
      }
      if (minimised_) {
        // The save that pausing made must still go out.
        Shielded(Engine::on_frame());
        Sleep(kMinimisedPollSeconds);
        // Renewed on each minimised pass, so that the first pass after coming back finds no
        // backlog.
        pacer_ = FramePacer(Seconds());
        continue;
      }

      // After a stall of 2 s at 60 pictures a second the pacer goes back only 0.25 s and one
      // picture, so about 17 frames run here and not 120.
      for (int due = pacer_.TakeFrames(Seconds(), Application::target_frame_rate()); due > 0; --due) {
        NoticeWaking();
        Engine::Step();
      }
      FollowWishes();
      Display::Draw();
      // Drawing may overrun the time of the next picture. The wait is then negative, and sleep_for
      // returns at once.
      Sleep(pacer_.next_picture() - Seconds());
    }
  }

 private:
  /// The game measures the time away from a stamp that pausing and every frame may renew, so it must hear of the
  /// waking before either.
  void NoticeWaking() {
    // HasSlept must stay on the left: it renews its stamp even while minimised. The engine isn't
    // resumed then, because SetMinimised does that when the window comes back.
    if (pacer_.HasSlept(Seconds()) && !minimised_) Engine::Resume();
  }

  void SetMinimised(bool minimised) {
    // Repeated events for the same state stop here, so Pause and Resume strictly alternate.
    // Quitting from a visible window passes through without a second Resume.
    if (std::exchange(minimised_, minimised) == minimised) return;
    AudioSystem::Suspend(minimised);
    minimised ? Engine::Pause() : Engine::Resume();
    // The pause is no backlog to catch up on, and no sleep to report again.
    pacer_ = FramePacer(Seconds());
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        // Coming back first pays for the time away, which the save at quitting would otherwise write off.
        SetMinimised(false);
        // From now on a minimise event no longer pauses the game.
        closing_ = true;
        return Application::Quit();
      case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
      case SDL_MOUSEMOTION: return Input::Feed::PointerMove(ScreenPoint(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return (event.button.state ? Input::Feed::PointerDown
                                   : Input::Feed::PointerUp)(ScreenPoint(event.button.x, event.button.y));
      case SDL_MOUSEWHEEL: return Input::Feed::Wheel(event.wheel.preciseY);
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: return HandleFinger(event.tfinger);
      case SDL_KEYDOWN: return FeedKey(event.key);
      case SDL_TEXTINPUT: return Input::Feed::Text(event.text.text);
      case SDL_TEXTEDITING: return Input::Feed::Composition(event.edit.text);
      // Unlike the plain editing event, whose text lies inside the event, this one carries an
      // allocated string that the receiver must free.
      case SDL_TEXTEDITING_EXT: return FeedOwnedText(Input::Feed::Composition, event.editExt.text);
    }
  }

  void HandleWindow(int change) {
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) GameWindow::Measure();
    if (change == SDL_WINDOWEVENT_EXPOSED) GameWindow::Repaint();
    if (change == SDL_WINDOWEVENT_MINIMIZED && !closing_) SetMinimised(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) SetMinimised(false);
  }

  /// The first finger also comes as the mouse, so only the others are fed.
  void HandleFinger(const SDL_TouchFingerEvent& event) {
    // Numbers aren't reused while a finger is down: if 0 lifts while 1 stays, the next to land is
    // 2. Counting starts again at 0 once all have lifted.
    if (fingers_.empty()) fingers_so_far_ = 0;
    if (!fingers_.contains(event.fingerId)) fingers_[event.fingerId] = fingers_so_far_++;
    const int number = fingers_[event.fingerId];
    int width = 0, height = 0;
    SDL_GetWindowSize(GameWindow::handle(), &width, &height);
    // SDL gives touch positions as fractions of the window, so 0.5 in a window 1280 wide is point
    // 640.
    const Vec2 point{event.x * static_cast<float>(width), event.y * static_cast<float>(height)};
    if (number > 0) Input::Feed::Finger(number, GameWindow::ToScreen(point), event.type != SDL_FINGERUP);
    // Erased only after the number was used for the release. Finger 0 is tracked as well, though
    // not fed, so that later ones count from 1.
    if (event.type == SDL_FINGERUP) fingers_.erase(event.fingerId);
  }

  /// Passes on what the game wants of the keyboard and the screen saver.
  void FollowWishes() {
    Device::KeepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    const std::optional<Rect> caret = InputSystem::text_entry();
    // Runs after every batch of frames, so SDL hears of text entry only when the caret appears,
    // moves or goes.
    if (std::exchange(caret_, caret) == caret) return;
    if (!caret) return SDL_StopTextInput();
    // Screen y grows upwards and window y downwards, so the caret's greatest y becomes the box's
    // top and the height comes out positive.
    const Vec2 top = GameWindow::FromScreen({caret->x, caret->max().y}), bottom = GameWindow::FromScreen(caret->min());
    SDL_Rect box{static_cast<int>(top.x), static_cast<int>(top.y), 1, static_cast<int>(bottom.y - top.y)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&box);
  }

  FramePacer pacer_{Seconds()};
  bool minimised_ = false, closing_ = false;
  /// Numbered in the order in which they came down, since there was last none.
  std::map<SDL_FingerID, int> fingers_;
  int fingers_so_far_ = 0;
  std::optional<Rect> caret_;
};

}  // namespace

void Display::Run() { MainLoop().Run(); }
