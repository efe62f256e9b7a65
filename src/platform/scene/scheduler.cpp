/*
 * Holds the started coroutines and resumes them when their waits are over. `Start` runs a routine
 * at once up to its first wait; `Suspend` notes where it stopped and until when, and `RunTimed` or
 * `RunEndOfFrame` goes on from there. Stopping only marks a routine, because it may be the one now
 * running; `Sweep` destroys it later.
 */
#include "platform/scene/scheduler.h"

#include "platform/engine/systems.h"
#include "platform/frame_time.h"

namespace {

/// Frames do not add up to round times exactly; without this slack a wait of 0.1 s would take seven frames.
constexpr double kSlack = 1e-4;

}  // namespace

void RoutineState::Suspend(std::coroutine_handle<> at, Clock on, float seconds) {
  innermost = at;
  clock = on;
  due = (on == Clock::Game ? Time::now() : Time::real_now()) + seconds - kSlack;
  // A wait of 0 seconds is due at once; the frame number holds it back until a later frame.
  since_frame = Time::frame();
  condition = nullptr;
}

RoutineHandle::operator bool() const {
  const auto state = state_.lock();
  return state && !state->ended;
}

void RoutineHandle::Stop() {
  if (const auto state = state_.lock()) Scheduler::Stop(*state);
}

void TaskPromiseBase::unhandled_exception() {
  // A nested task keeps the failure for its caller. The outermost has none, so it rethrows inside
  // the shield.
  if (caller) {
    error = std::current_exception();
  } else {
    Shielded([] { throw; });
  }
}

// Chooses what runs after a finished task: its caller, or, if there is none or the routine was
// stopped, nothing, which returns control to whoever resumed it.
std::coroutine_handle<> TaskPromiseBase::Next() const noexcept {
  if (caller && !state->ended) return caller;
  Scheduler::Stop(*state);
  return std::noop_coroutine();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, Kind kind) {
  const auto state = std::make_shared<RoutineState>();
  const auto coroutine = routine.Release();
  coroutine.promise().state = state.get();
  state->owner = &owner;
  state->outermost = state->innermost = coroutine;
  state->is_delayed_call = kind == kDelayedCalls;
  ++owner.live_routines_;
  // Listed before it first runs, so that `Sweep` also finds a routine that ends without waiting.
  routines_.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

void Scheduler::Stop(RoutineState& routine) {
  // A second stop does nothing, so the owner's count falls just once for each routine.
  if (std::exchange(routine.ended, true)) return;
  --routine.owner->live_routines_;
  needs_sweep_ = true;
}

void Scheduler::Stop(Component& owner, Kind kind) {
  // The count covers both kinds; at zero the search can end early.
  for (size_t i = 0; i < routines_.size() && owner.live_routines_ > 0; ++i) {
    RoutineState& routine = *routines_[i];
    if (routine.owner == &owner && routine.is_delayed_call == (kind == kDelayedCalls)) Stop(routine);
  }
}

void Scheduler::Forget(Component& owner) {
  Stop(owner, kRoutines);
  Stop(owner, kDelayedCalls);
  Sweep();
}

void Scheduler::Resume(RoutineState& routine) { routine.innermost.resume(); }

void Scheduler::RunTimed() {
  const double now[] = {Time::now(), Time::real_now()};
  // The count is fixed, so routines started during the pass are left for later. Indices are used
  // because resuming may grow the list.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& routine = *routines_[i];
    if (routine.ended || routine.clock == RoutineState::Clock::EndOfFrame) continue;
    // The array follows the order of `Clock`, game time before real time; end-of-frame waits have
    // no entry and are skipped above.
    if (now[static_cast<int>(routine.clock)] < routine.due || routine.since_frame == Time::frame()) continue;
    try {
      // An unmet condition is asked again on the next pass; one that throws ends its routine.
      if (routine.condition && !(*routine.condition)()) continue;
    } catch (const std::exception& failure) {
      ReportFailure(failure);
      Stop(routine);
    }
    // The condition itself may have stopped the routine.
    if (!routine.ended) Resume(routine);
  }
}

void Scheduler::RunEndOfFrame() {
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& routine = *routines_[i];
    if (!routine.ended && routine.clock == RoutineState::Clock::EndOfFrame) Resume(routine);
  }
}

void Scheduler::Sweep() {
  if (!std::exchange(needs_sweep_, false)) return;
  std::vector<std::coroutine_handle<>> ended;
  std::erase_if(routines_, [&](const auto& routine) {
    if (routine->ended) ended.push_back(routine->outermost);
    return routine->ended;
  });
  // Destroying a coroutine runs the destructors of its locals, which may start or stop routines,
  // so it waits until the list is whole again.
  for (const auto coroutine : ended) coroutine.destroy();
}
