/*
 * Turns a component's requests for delayed work into coroutines and hands them to the scheduler,
 * which resumes them. Routines and delayed calls are started under separate kinds, so stopping one
 * kind leaves the other going.
 */
#include "platform/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"

namespace {

Routine CallAfter(Wait wait, Action call) {
  co_await wait;
  call();
}

// Loops until the scheduler stops it. Each wait is counted from the frame in which the call ran,
// so lateness adds up over many rounds.
Routine CallRepeatedly(float delay, float interval, Action call) {
  co_await Wait{delay};
  while (true) {
    call();
    co_await Wait{interval};
  }
}

}  // namespace

std::string Component::ClassName() const {
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr);
  // Demangling gives null on failure; the buffer comes from malloc, hence free, which accepts
  // null.
  std::string name = demangled ? demangled : "";
  std::free(demangled);
  return name;
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Lifecycle::RefreshRunning(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The handle returned here is empty and reads as false.
  if (!node_->active()) return {};
  return Scheduler::Start(*this, std::move(routine), Scheduler::kRoutines);
}

void Component::StopAllRoutines() { Scheduler::Stop(*this, Scheduler::kRoutines); }

RoutineHandle Component::Invoke(float delay, Action call) {
  return Scheduler::Start(*this, CallAfter({delay}, std::move(call)), Scheduler::kDelayedCalls);
}

RoutineHandle Component::InvokeReal(float delay, Action call) {
  return Scheduler::Start(*this, CallAfter({delay, true}, std::move(call)), Scheduler::kDelayedCalls);
}

RoutineHandle Component::InvokeRepeating(float delay, float interval, Action call) {
  return Scheduler::Start(*this, CallRepeatedly(delay, interval, std::move(call)), Scheduler::kDelayedCalls);
}

void Component::CancelInvokes() { Scheduler::Stop(*this, Scheduler::kDelayedCalls); }
