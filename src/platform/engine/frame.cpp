/*
 * Advances the game in equal steps and carries word of pausing and quitting to its components.
 * Quit merely sets a flag; Step reads it after its last stage, tells the components, and from then
 * on returns at once until Reset.
 */
#include "platform/engine.h"
#include "platform/engine/systems.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"

namespace {

bool quit_requested = false;
bool quit_done = false;
int frame_rate = 60;

void Broadcast(const std::function<void(Component&)>& tell) {
  for (Component* component : Scene::FindAll<Component>()) {
    // Activity is checked as each turn comes, and each call is shielded by itself, so one that
    // throws does not keep the rest from hearing.
    if (component->node()->active()) Shielded([&] { tell(*component); });
  }
}

void AdvanceClock() {
  Time::State& time = Time::state;
  ++time.frame;
  time.delta = Time::kFrame * time.scale;
  // Game time does not look at the frame rate: a scale of 0.5 adds 1/120 second a step, and 0
  // holds it still while frames go on counting.
  time.game += static_cast<double>(time.scale) / 60;
}

}  // namespace

void ReportFailure(const std::exception& failure) { Debug::LogError(failure.what()); }

void Application::Quit() { quit_requested = true; }
int Application::target_frame_rate() { return frame_rate; }
void Application::SetTargetFrameRate(int pictures_a_second) { frame_rate = std::clamp(pictures_a_second, 1, 60); }

namespace Engine {

void Step() {
  if (quit_done) return;
  AdvanceClock();
  InputSystem::BeginFrame();
  Lifecycle::RunStarts();
  UiSystem::DispatchInput();
  Shielded(on_frame());
  // Start hooks run again here, and once more before the late updates, because input, listeners
  // and updates may have brought in new components.
  Lifecycle::RunStarts();
  PhysicsSystem::Step();
  Lifecycle::RunUpdates();
  Scheduler::RunTimed();
  TweenSystem::Step();
  Lifecycle::RunStarts();
  Lifecycle::RunLateUpdates();
  Scheduler::RunEndOfFrame();
  Scheduler::Sweep();
  // Destruction waits until the frame's hooks and routines are done.
  Lifecycle::DestroyDoomed();
  SceneSystem::LoadRequested();
  if (quit_requested) {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    quit_done = true;
  }
}

Event<>& on_frame() {
  static Event<> event;
  return event;
}

void Pause() {
  Broadcast([](Component& component) { component.OnApplicationFocus(false); });
  Broadcast([](Component& component) { component.OnApplicationPause(true); });
}

void Resume() {
  // Mirrors the order in Pause: the pause ends before the focus returns.
  Broadcast([](Component& component) { component.OnApplicationPause(false); });
  Broadcast([](Component& component) { component.OnApplicationFocus(true); });
}

bool has_quit() { return quit_done; }

void Reset() {
  SceneSystem::Reset();
  TweenSystem::Reset();
  UiSystem::Reset();
  InputSystem::Reset();
  on_frame().Clear();
  Time::state = {};
  quit_requested = quit_done = false;
  frame_rate = 60;
}

}  // namespace Engine
