/*
 * Plays at random until the given number of seconds has passed on the game's clock. Each act makes
 * one weighted choice among taps, holds, drags, the back key and text, then waits a few frames.
 * Before pressing, it looks at what would receive the press and leaves out buttons that quit.
 */
#include <random>

#include "foundation/string_ex.h"
#include "platform/controls.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/players.h"
#include "tools/playtest/widget_paths.h"
#include "ui/dialogs/message_box.h"

namespace {

constexpr const char* kWords[] = {"a",   "Runner", "12",  "-7", "99999999999", " ",          "<b>", "</color>",
                                  "{0}", "%s",     "'\"", "/",  "달리기",      "はしる勇者", "😀"};

/// True for the buttons that end the game.
bool Quits(const Node* widget) {
  if (!widget) return false;
  if (widget->name == "btn_quitgame" || widget->name == "btn_quit") return true;
  // The dialog is recognised by its text. Everything in it except the cancel button counts as
  // quitting, so the monkey can still close it.
  const MessageBox* box = widget->GetInParents<MessageBox>();
  return box && box->txt->text() == StringEx::L("QuitGame") && widget != box->btn_cancel->node();
}

class Monkey {
 public:
  // A generator of his own, so that he leaves the game's rolls alone.
  explicit Monkey(Driver& driver) : driver_(driver), random_(driver.seed() + static_cast<uint64_t>(Time::real_now())) {}

  void Act() {
    // Of 100 rolls, 62 tap a widget, 10 tap a point, 2 hold one for a second, 8 drag, 10 go back
    // and 8 type.
    const size_t roll = Below(100);
    if (roll < 62) {
      TapWidget();
    } else if (roll < 74) {
      if (const Vec2 point = Point(); IsSafe(point)) driver_.Hold(point, roll < 72 ? 0 : 1);
    } else if (roll < 82) {
      if (const Vec2 from = Point(); IsSafe(from)) driver_.Drag(from, Point());
    } else if (roll < 92) {
      driver_.Back();
    } else {
      Input::Feed::Text(kWords[Below(std::size(kWords))]);
    }
    // Waits 1 to 20 frames. At least one must pass, since a refused point plays none and the loop
    // in PlayAsMonkey ends only when time moves on.
    driver_.Wait(static_cast<double>(1 + Below(20)) / 60);
  }

 private:
  size_t Below(size_t limit) { return random_() % limit; }
  Vec2 Point() { return Vec2(Screen::width(), Screen::height()) * Vec2{Below(1000) / 1000.f, Below(1000) / 1000.f}; }
  // Points count from the top as in a shot, so they are flipped before asking for the receiver.
  static bool IsSafe(Vec2 point) { return !Quits(Pointer::ReceiverAt(FlipY(point))); }

  /// Most of the screen is no button, so he mostly goes for one that he can reach.
  void TapWidget() {
    std::vector<Ref<Selectable>> widgets = Scene::FindAll<Selectable>();
    std::shuffle(widgets.begin(), widgets.end(), random_);
    // Takes the first widget in shuffled order that can be tapped; if there is none, the act does
    // nothing.
    for (const Selectable* widget : widgets) {
      if (!Quits(widget->node()) && driver_.TryTap(*widget->node())) return;
    }
  }

  Driver& driver_;
  std::mt19937_64 random_;
};

}  // namespace

void PlayAsMonkey(Driver& driver, double seconds) {
  Monkey monkey(driver);
  for (const double until = Time::real_now() + seconds; Time::real_now() < until;) monkey.Act();
}
