#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace lyrabee {

struct RoutineState;

/// What a routine waits for. Make one with the functions below and `co_await` it.
struct [[nodiscard]] Wait {
  enum class Kind { kFrames, kEndOfFrame, kSeconds, kUnscaledSeconds, kCondition };

  Kind kind = Kind::kFrames;
  double amount = 1;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    Suspend(*waiting.promise().state, waiting);
  }
  void await_resume() const {}

 private:
  void Suspend(RoutineState& state, std::coroutine_handle<> waiting);
};

Wait NextFrame();
Wait Frames(int count);
/// After every routine that is due in this frame, and before it is drawn.
Wait EndOfFrame();
/// Game time. Never less than one frame.
Wait Seconds(double seconds);
Wait UnscaledSeconds(double seconds);
/// Asks at once, then in every frame.
Wait Until(std::function<bool()> condition);

/// A coroutine that a component runs step by step: `StartRoutine(CoPlay())`. Inside another routine,
/// `co_await CoPlay()` runs it as a part of that one.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle at the first
/// wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle finished) const noexcept {
        return finished.promise().caller;
      }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    [[noreturn]] void unhandled_exception() const noexcept;

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle_.promise().state = caller.promise().state;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A started routine. It stays harmless after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  void Stop() const;
  /// Waits until the routine has ended or was stopped.
  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace lyrabee
