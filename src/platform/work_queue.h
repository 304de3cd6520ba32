#pragma once

#include <functional>
#include <memory>

namespace lyrabee::platform {

/// Runs slow work off the main loop and answers on it.
class WorkQueue {
 public:
  using Task = std::function<void()>;

  WorkQueue();
  /// Waits for work that has begun; answers that were not delivered are dropped.
  ~WorkQueue();

  /// Runs `work` on another thread, then `answer` within a later `Deliver`. Every task gets a thread at once,
  /// so one that waits for the network holds up no other. `work` must touch only what it owns.
  void Submit(Task work, Task answer);

  /// As `Submit`, handing what `work` returns to `answer`.
  template <class Work, class Answer>
  void Compute(Work work, Answer answer) {
    auto result = std::make_shared<decltype(work())>();
    Submit([result, work = std::move(work)]() mutable { *result = work(); },
           [result, answer = std::move(answer)]() mutable { answer(std::move(*result)); });
  }

  /// Runs `answer` within a later `Deliver`.
  void Post(Task answer);

  /// Runs the answers of finished work, in the order in which it was submitted. Work submitted by these
  /// answers is left for the next call.
  void Deliver();

  /// Blocks until all work has finished. Done before each frame, this makes a run repeatable.
  void WaitUntilIdle();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lyrabee::platform
