#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/ref.h"

class Component;

/// What the scheduler knows of one started routine or delayed call.
struct RoutineState {
  enum class Clock : uint8_t { Game, Real, EndOfFrame };

  Component* owner = nullptr;
  std::coroutine_handle<> outermost, innermost;
  Clock clock = Clock::Game;
  double due = 0;
  uint64_t since_frame = 0;
  /// When set, it must also hold before the routine goes on.
  const std::function<bool()>* condition = nullptr;
  bool is_delayed_call = false;
  bool ended = false;

  void Suspend(std::coroutine_handle<> at, Clock on, float seconds);
};

/// Lets the starter of a routine or delayed call stop it. True while that is still going.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  explicit operator bool() const;
  /// Harmless when it has ended. A routine stopped from within runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

/// `co_await Wait{0.1f}`: seconds of game time, or of real time; always at least until the next frame.
struct Wait {
  float seconds = 0;
  bool real = false;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> at) const {
    at.promise().state->Suspend(at, real ? RoutineState::Clock::Real : RoutineState::Clock::Game, seconds);
  }
  void await_resume() const {}
};

inline Wait WaitFrame() { return {0, true}; }

/// Until after this frame's updates.
struct WaitEndOfFrame : std::suspend_always {
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> at) const {
    at.promise().state->Suspend(at, RoutineState::Clock::EndOfFrame, 0);
  }
};

/// `co_await WaitUntil([&] { return done; })`: tested at once, then once a frame.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return condition_(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> at) const {
    at.promise().state->Suspend(at, RoutineState::Clock::Real, 0);
    at.promise().state->condition = &condition_;
  }
  void await_resume() const {}

 private:
  std::function<bool()> condition_;
};

struct TaskPromiseBase {
  /// Hands over to the task that awaited this one, unless the routine was stopped meanwhile.
  struct Finish : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) const noexcept {
      return task.promise().Next();
    }
  };

  RoutineState* state = nullptr;
  std::coroutine_handle<> caller;
  std::exception_ptr error;

  std::suspend_always initial_suspend() const noexcept { return {}; }
  Finish final_suspend() const noexcept { return {}; }
  void unhandled_exception();
  std::coroutine_handle<> Next() const noexcept;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> value;
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  void return_void() {}
  void Take() {}
};

/// A coroutine that does nothing until a component starts it or another task awaits it. Take parameters by value, and
/// never make a capturing lambda one.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : TaskPromise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : handle_(other.Release()) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  /// Gives up ownership of the coroutine.
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
    handle_.promise().state = caller.promise().state;
    handle_.promise().caller = caller;
    if (caller.promise().state->ended) return std::noop_coroutine();
    return handle_;
  }
  T await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.promise().Take();
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

/// Behaviour over time, written as straight-line code.
using Routine = Task<void>;
