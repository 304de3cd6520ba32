/*
 * Runs each submitted task on a pooled thread and keeps its answer in a list node until the main
 * loop collects it. The thread marks its job finished under the mutex; `Deliver` then moves
 * finished jobs out of the shared list and calls their answers.
 */
#include "platform/work_queue.h"

#include <condition_variable>
#include <list>
#include <mutex>

#include "platform/pooled_threads.h"

namespace lyrabee::platform {

struct WorkQueue::State {
  struct Job {
    Task work;
    Task answer;
    /// Guarded by `mutex`.
    bool finished = false;
  };

  std::mutex mutex;
  std::condition_variable idle;
  /// Guarded by `mutex`.
  int running = 0;
  // Changed only by `Submit`, `Post` and `Deliver`, the first two without the lock, so one thread
  // must make these calls. A list keeps a job at its address while a thread holds a reference to
  // it.
  std::list<Job> jobs;
};

WorkQueue::WorkQueue() : state_(std::make_unique<State>()) {}
WorkQueue::~WorkQueue() { WaitUntilIdle(); }

void WorkQueue::Submit(Task work, Task answer) {
  State& state = *state_;
  State::Job& job = state.jobs.emplace_back();
  job.work = std::move(work);
  job.answer = std::move(answer);
  {
    const std::lock_guard lock(state.mutex);
    ++state.running;
  }
  StartPooled([&state, &job] {
    job.work();
    {
      const std::lock_guard lock(state.mutex);
      job.finished = true;
      --state.running;
    }
    state.idle.notify_all();
  });
}

void WorkQueue::Post(Task answer) {
  State::Job& job = state_->jobs.emplace_back();
  job.answer = std::move(answer);
  const std::lock_guard lock(state_->mutex);
  job.finished = true;
}

void WorkQueue::Deliver() {
  std::list<State::Job> finished;
  {
    const std::lock_guard lock(state_->mutex);
    for (auto next = state_->jobs.begin(); next != state_->jobs.end();) {
      const auto job = next++;
      if (job->finished) finished.splice(finished.end(), state_->jobs, job);
    }
  }
  // The lock is free here, so an answer may call `Submit` or `Post`.
  for (const State::Job& job : finished) {
    if (job.answer) job.answer();
  }
}

void WorkQueue::WaitUntilIdle() {
  std::unique_lock lock(state_->mutex);
  state_->idle.wait(lock, [this] { return state_->running == 0; });
}

}  // namespace lyrabee::platform
