#pragma once

#include <functional>
#include <future>
#include <memory>

namespace lyrabee::platform {

/// How a pooled task shares the machine with the main loop.
enum class Priority {
  kNormal,
  /// Behind the frames, so that a frame never waits for it; on a busy machine it may wait long.
  kBehind,
};

/// Starts `task` at once on a thread that is kept for later tasks. A thread made for each task would
/// start on the core of the main loop, and now and then hold it for a whole tick of the system's clock:
/// a frame drawn late.
void StartPooled(std::function<void()> task, Priority priority = Priority::kNormal);

/// As `StartPooled`, with what `task` returns. Unlike `std::async`'s, the future does not wait for the task
/// when it goes, so the task must own or outlive what it uses.
template <class Task>
auto RunPooled(Task task, Priority priority = Priority::kNormal) -> std::future<decltype(task())> {
  auto job = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
  auto result = job->get_future();
  StartPooled([job = std::move(job)] { (*job)(); }, priority);
  return result;
}

}  // namespace lyrabee::platform
