/*
 * Makes the waits that routines suspend on, and the handles that watch or stop a routine. Awaiting
 * a wait moves it into the routine's shared state, where the scheduler tests it later. A handle
 * refers to that state weakly, and stops the routine by setting a flag.
 */
#include "engine/routine.h"

#include <exception>

#include "engine/routine_scheduler.h"
#include "engine/time.h"

namespace lyrabee {

Wait NextFrame() { return Frames(1); }
Wait Frames(int count) { return {Wait::Kind::kFrames, static_cast<double>(count)}; }
Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }
Wait Seconds(double seconds) { return {Wait::Kind::kSeconds, seconds}; }
Wait UnscaledSeconds(double seconds) { return {Wait::Kind::kUnscaledSeconds, seconds}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::kCondition, 0, std::move(condition)}; }

void Wait::Suspend(RoutineState& state, std::coroutine_handle<> waiting) {
  state.waiting = waiting;
  state.wait_frame = Time::Frame();
  // Measured on the clock that the scheduler compares it with; frame and condition waits never
  // read it.
  state.due_time = amount + (kind == Kind::kUnscaledSeconds ? Time::UnscaledNow() : Time::Now());
  state.wait = std::move(*this);
}

void Routine::promise_type::unhandled_exception() const noexcept { std::terminate(); }

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->ended && state->owner.IsAlive();
}

void RoutineHandle::Stop() const {
  if (const auto state = state_.lock()) state->ended = true;
}

Wait RoutineHandle::operator co_await() const {
  // The copied handle is weak, so waiting does not keep the other routine's state alive.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace lyrabee
