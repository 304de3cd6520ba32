#include "platform/work_queue.h"

#include <atomic>
#include <list>
#include <thread>

namespace lyrabee::platform {

struct WorkQueue::State {
  struct Job {
    Task work;
    Task answer;
    std::atomic<bool> finished = false;
    std::jthread thread;  // Last, so that it is joined before the rest goes.
  };

  std::list<Job> jobs;
};

WorkQueue::WorkQueue() : state_(std::make_unique<State>()) {}
WorkQueue::~WorkQueue() = default;

void WorkQueue::Submit(Task work, Task answer) {
  State::Job& job = state_->jobs.emplace_back();
  job.work = std::move(work);
  job.answer = std::move(answer);
  job.thread = std::jthread([&job] {
    job.work();
    job.finished = true;
  });
}

void WorkQueue::Post(Task answer) {
  State::Job& job = state_->jobs.emplace_back();
  job.answer = std::move(answer);
  job.finished = true;
}

void WorkQueue::Deliver() {
  std::list<State::Job> finished;
  for (auto next = state_->jobs.begin(); next != state_->jobs.end();) {
    const auto job = next++;
    if (job->finished) finished.splice(finished.end(), state_->jobs, job);
  }
  for (const State::Job& job : finished) {
    if (job.answer) job.answer();
  }
}

void WorkQueue::WaitUntilIdle() {
  for (State::Job& job : state_->jobs) {
    if (job.thread.joinable()) job.thread.join();
  }
}

}  // namespace lyrabee::platform
