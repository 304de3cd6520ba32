#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "server/lesson_id.h"

namespace lyrabee::server {

/// Gets lesson packages from lyrabee-course, which builds one when its source is new to its cache. As a
/// program of its own the builder can be slowed and ended at will, and its media libraries add nothing to
/// the server's start.
class LessonPackages {
 public:
  /// An empty `cache` leaves the folder to the program.
  LessonPackages(std::string program, std::string cache);

  /// The whole zip, built first if need be; nothing when it cannot be built.
  std::optional<std::string> Fetch(LessonId id);

  /// Has the package built in the background. Of the requests that wait, only the latest counts.
  void Prepare(LessonId id);

  /// Ends every build, running or yet to come.
  void Stop() { preparer_.request_stop(); }

 private:
  enum class Priority { kNormal, kLow };

  std::optional<std::string> CachedFile(LessonId id, Priority priority, const std::stop_token& stop);
  void PrepareWanted(const std::stop_token& stop);

  const std::string program_;
  const std::string cache_;

  /// The last lesson that a request has waited too long for; at first one that does not exist.
  std::atomic<LessonId> overdue_{LessonId{0, 0}};

  std::mutex mutex_;
  std::condition_variable_any wanted_changed_;
  std::optional<LessonId> wanted_;
  std::jthread preparer_;  // Last, so that it ends before the rest goes.
};

}  // namespace lyrabee::server
