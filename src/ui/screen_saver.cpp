/*
 * Counts idle ticks in `Co_Tick` and, after enough of them, dims the screen and lowers the frame
 * rate. `Update` sets the idle count back on a press and, while the screen is dimmed, counts
 * presses towards waking it. Both change state through `SetActive`, which does nothing if the
 * state is already the one asked for.
 */
#include "ui/screen_saver.h"

#include "game/device/settings.h"
#include "game/player/user.h"
#include "meta/main_screen/main_scene_panel.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/input.h"
#include "ui/windows/um.h"

namespace {

constexpr int kSavingFrameRate = 15;
/// Ticks without a press after which the count starts over.
constexpr int kPatience = 4;

}  // namespace

Routine ScreenSaver::Co_Tick() {
  instance_ = this;
  // Set first so that the next call counts as a change: it then hides the overlay and applies the
  // player's frame rate.
  isActive = true;
  SetActive(false);
  while (true) {
    co_await w;
    ++afk;
    if (isActive && afk % kPatience == 0) CountPresses(0);
    if (!isActive && afk >= TIME_OUT && !Settings::NoScreenSaver()) {
      afk = 0;
      SetActive(true);
    }
    if (isActive) RefreshHUDs();
  }
}

void ScreenSaver::Update() {
  if (!Input::pointer_pressed()) return;
  afk = 0;
  if (!isActive) return;
  CountPresses(clicked + 1);
  // The four dots fill first, and the press after them wakes the screen.
  if (clicked > std::ssize(gos_click)) SetActive(false);
}

void ScreenSaver::SetActive(bool b) {
  if (b == isActive) return;
  if (b) RefreshHUDs();
  isActive = b;
  dim->node()->SetActive(b);
  CountPresses(0);
  Application::SetTargetFrameRate(b ? kSavingFrameRate : Settings::FrameRate());
}

void ScreenSaver::CountPresses(int presses) {
  clicked = presses;
  Redraw_ClickChecker();
}

void ScreenSaver::Redraw_ClickChecker() {
  for (int i = 0; i < std::ssize(gos_click); ++i) gos_click[i]->SetActive(i < clicked);
}

void ScreenSaver::RefreshHUDs() {
  txt_battery->SetText(Format("{0:p0}", Device::BatteryLevel()));
  txt_time->SetText(DateTime::Now().ToString("HH:mm:ss"));
  const UserData* user = User::data();
  txt_soul->SetText(user ? user->soul.ToString() : "-");
  txt_gold->SetText(user ? std::to_string(user->gold) : "-");
  txt_stage->SetText(UM::Scene<MainScenePanel>()->txt_stage->text());
}
