/*
 * Checks how time, window events and input reach the game. The pacer tests hand a FramePacer
 * made-up times, so a whole minute passes without waiting. The window tests queue SDL events first
 * and then let Display::Run work through them up to a quit event, so they judge what is left after
 * the run. The input test feeds Input directly and looks at it frame by frame.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/window/frame_pacer.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;

TEST(FramePacerTest, TheGameKeepsItsPaceUntilTheMachineIsFarTooSlow) {
  const struct {
    int target_rate;
    double picture_cost;
    int frames, pictures;
  } minutes[] = {
      {60, 0.002, 3600, 3600}, {15, 0.002, 3600, 900}, {2, 0.002, 3570, 120}, {60, 0.1, 3600, 600}, {60, 1, 1004, 60}};
  for (const auto& minute : minutes) {
    FramePacer pacer(0);
    int frames = 0, pictures = 0;
    // A picture starts when it is due or when the last one is done, whichever is later. At 0.1 s
    // each, 600 pictures take 6 frames apiece and the game keeps its pace; at 1 s about 17 frames
    // go to a picture (1004 / 60), so the game slows down. Stopping just short of 60 s leaves out
    // the picture due at that moment.
    for (double now = 0; now < 59.999; now = std::max(now + minute.picture_cost, pacer.next_picture())) {
      frames += pacer.TakeFrames(now, minute.target_rate);
      ++pictures;
      ASSERT_FALSE(pacer.HasSlept(now));
    }
    SCOPED_TRACE(testing::Message() << minute.target_rate << " pictures a second at " << minute.picture_cost << " s");
    EXPECT_NEAR(frames, minute.frames, 6);
    EXPECT_NEAR(pictures, minute.pictures, 1);
  }
}

TEST(FramePacerTest, ASleepIsReportedOnceAndNotCaughtUpOn) {
  FramePacer pacer(0);
  EXPECT_TRUE(pacer.HasSlept(3600));
  EXPECT_FALSE(pacer.HasSlept(3600));
  // Catching up on the hour would take 3600 * 60 = 216,000 frames.
  EXPECT_LT(pacer.TakeFrames(3600, 60), 20);
}

struct Witness : Component {
  std::vector<std::string> heard;

  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard.push_back("quit"); }
};

class WindowTest : public EngineTest {
 protected:
  static void Open(int width, int height) {
    Display::Open({.headless = true});
    Display::Draw();
    SDL_SetWindowSize(GameWindow::handle(), width, height);
    GameWindow::Measure();
  }
  // Display and GameWindow are shared by the whole process, so a size set by one test would
  // otherwise carry over to the next.
  ~WindowTest() override { Open(1280, 720); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void PushKey(SDL_Keycode key, Uint16 modifiers) {
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key, .mod = modifiers}}});
  }
  static void PushChange(SDL_WindowEventID change) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
  }
  static void RunUntilClosed() {
    Push({.type = SDL_QUIT});
    // Must not keep a closing game waiting.
    PushChange(SDL_WINDOWEVENT_MINIMIZED);
    Display::Run();
  }
};

TEST_F(WindowTest, OnlyMinimisingPausesAndClosingThenComesBackBeforeItQuits) {
  Open(1280, 720);
  const auto& witness = Spawn<Witness>();
  // Losing focus and maximising are not heard. The second of the two last minimisings adds no
  // second pause, and the quit event then brings a resume before the quit.
  for (const auto change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                            SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED}) {
    PushChange(change);
  }
  RunUntilClosed();
  EXPECT_THAT(witness.heard, ElementsAre("pause", "resume", "pause", "resume", "quit"));
}

TEST_F(WindowTest, AClickIsMeasuredFromTheCornerOfTheLetterboxedPicture) {
  Open(640, 560);
  EXPECT_EQ(Screen::height(), 360);
  // The 16:9 picture is 640x360, which leaves bars of (560 - 360) / 2 = 100 above and below. SDL
  // counts y down from the top of the window, so 440 is 340 into the picture, or 20 up from its
  // lower edge.
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 440}});
  RunUntilClosed();
  EXPECT_EQ(Input::pointer_position(), (Vec2{30, 20}));
}

TEST_F(WindowTest, ANewFingerDoesNotTakeThePlaceOfOneThatIsStillDown) {
  Open(1280, 720);
  // Fingers 8 and 9 remain. If 9 were numbered by how many fingers are down, it would get the
  // place of 8 and only one touch would be left.
  const std::pair<Uint32, SDL_FingerID> events[] = {
      {SDL_FINGERDOWN, 7}, {SDL_FINGERDOWN, 8}, {SDL_FINGERUP, 7}, {SDL_FINGERDOWN, 9}};
  for (const auto& [type, finger] : events) Push({.tfinger = {.type = type, .fingerId = finger}});
  RunUntilClosed();
  EXPECT_EQ(Input::touches().size(), 2u);
}

TEST_F(WindowTest, F11AndAltEnterSwitchBetweenTheWholeScreenAndTheWindowAndTheChoiceIsKept) {
  Open(1280, 720);
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(0, &desktop);
  ASSERT_NE(desktop.w * 9, desktop.h * 16) << "only a screen of another shape shows bars";
  PushKey(SDLK_F11, KMOD_NONE);
  RunUntilClosed();
  EXPECT_TRUE(SDL_GetWindowFlags(GameWindow::handle()) & SDL_WINDOW_FULLSCREEN);
  EXPECT_EQ(Prefs::GetInt("fullscreen"), 1);
  // The largest 16:9 picture that fits: a 1024x768 desktop gives min(1024, 1365) = 1024 by 576.
  const int width = std::min(desktop.w, desktop.h * 16 / 9);
  EXPECT_EQ(Screen::width(), width);
  EXPECT_EQ(Screen::height(), width * 9 / 16);

  // The unseen window does not come back to its old size, as a real one does.
  Engine::Reset();
  PushKey(SDLK_RETURN, KMOD_LALT);
  RunUntilClosed();
  EXPECT_FALSE(SDL_GetWindowFlags(GameWindow::handle()) & SDL_WINDOW_FULLSCREEN);
  EXPECT_EQ(Prefs::GetInt("fullscreen"), 0);
}

using InputTest = EngineTest;

TEST_F(InputTest, EventsThatCameTogetherAreEachSeenInTheirOrder) {
  Input::Feed::PointerDown({1, 1});
  Input::Feed::PointerUp({1, 1});
  Input::Feed::Text("가");
  Input::Feed::KeyDown(Key::Backspace);
  Input::Feed::Text("b");
  std::vector<std::string> frames;
  for (int i = 0; i < 5; ++i) {
    RunFrames(1);
    // The reference holds until the next pass grows the vector. Text and a key after it may share
    // a frame, but text after a key waits for the next one, or "b" would seem typed before the
    // erasing.
    std::string& seen = frames.emplace_back(Input::typed_text());
    if (Input::pointer_pressed()) seen += "press";
    if (Input::pointer_released()) seen += "release";
    if (Input::ConsumeKey(Key::Backspace)) seen += " erase";
    // Must come after ConsumeKey, which takes the key away from later readers in the same frame.
    EXPECT_FALSE(Input::KeyPressed(Key::Backspace));
  }
  EXPECT_THAT(frames, ElementsAre("press", "release", "가 erase", "b", ""));
}

}  // namespace
