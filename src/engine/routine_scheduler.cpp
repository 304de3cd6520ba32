/*
 * Runs each routine up to its first wait when it starts, then resumes it whenever its stored wait
 * is over. Stopping only sets a flag; the passes skip flagged routines and those whose owner is
 * gone, and `Sweep` frees them. Both passes go over the same list, but end-of-frame waits are left
 * to the second.
 */
#include "engine/routine_scheduler.h"

#include "engine/time.h"

namespace lyrabee {
namespace {

bool IsLive(const RoutineState& state) { return !state.ended && state.owner.IsAlive(); }

bool IsDue(const RoutineState& state) {
  const auto frames_waited = static_cast<double>(Time::Frame() - state.wait_frame);
  switch (state.wait.kind) {
    case Wait::Kind::kFrames:
      // At least one frame, so `Frames(0)` acts like `Frames(1)`.
      return frames_waited >= std::max(state.wait.amount, 1.0);
    case Wait::Kind::kSeconds:
      // Without the frame check, `Seconds(0)` could resume in the frame in which it began.
      return frames_waited > 0 && Time::Now() + Time::kTolerance >= state.due_time;
    case Wait::Kind::kUnscaledSeconds:
      return frames_waited > 0 && Time::UnscaledNow() + Time::kTolerance >= state.due_time;
    case Wait::Kind::kCondition:
      return state.wait.condition();
    case Wait::Kind::kEndOfFrame:
      break;
  }
  return false;
}

}  // namespace

RoutineHandle RoutineScheduler::Start(const Component& owner, std::string name, Routine routine) {
  // Read before the move below, which leaves `routine` without its handle.
  const Routine::Handle handle = routine.handle_;
  const auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), owner, std::move(name)});
  handle.promise().state = state.get();
  state->waiting = handle;
  routines_.push_back(state);
  // The list may grow in here if the routine starts others; the local `state` is unaffected by
  // that.
  Resume(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  for (const auto& state : routines_) {
    if (state->owner.Get() == &owner && (name.empty() || state->name == name)) state->ended = true;
  }
}

void RoutineScheduler::ResumeDue() {
  // The count is fixed first: a routine started during the pass has already run to its first wait.
  // Indexing also survives a reallocation of the list.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& state = *routines_[i];
    if (IsLive(state) && IsDue(state)) Resume(state);
  }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& state = *routines_[i];
    if (IsLive(state) && state.wait.kind == Wait::Kind::kEndOfFrame) Resume(state);
  }
}

void RoutineScheduler::Sweep() {
  // Freed only after the list is whole again: the locals of a routine may start or stop others as they go.
  std::vector<std::shared_ptr<RoutineState>> ended;
  for (auto& state : routines_) {
    if (!IsLive(*state)) ended.push_back(std::move(state));
  }
  std::erase(routines_, nullptr);
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.waiting.resume();
  // Tests the outermost routine. A nested one that finishes passes control back to its caller
  // within the same `resume`.
  if (state.routine.handle_.done()) state.ended = true;
}

}  // namespace lyrabee
