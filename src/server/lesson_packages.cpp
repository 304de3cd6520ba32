/*
 * Gets lesson packages by running an outside builder and reading the file it names. A request
 * calls Fetch and waits in its own thread, while Prepare hands a lesson to the background thread,
 * which runs the same CachedFile at low priority. The mutex guards only the wanted lesson;
 * `overdue_` is atomic, as builds read and write it without the lock. Both kinds of build watch
 * the background thread's stop token, so one Stop ends them all.
 */
#include "server/lesson_packages.h"

#include <csignal>

#include "base/child_process.h"
#include "base/files.h"
#include "base/log.h"

namespace lyrabee::server {
namespace {

constexpr const char* kLowNiceness = "10";
/// A request for a lesson that is being prepared waits for that build. On a busy machine that could outlast
/// the app's patience, and a priority cannot be raised again, so after this long the request takes over.
constexpr std::chrono::seconds kWaitForPreparation{4};
constexpr std::chrono::milliseconds kStopCheckInterval{20};

}  // namespace

LessonPackages::LessonPackages(std::string program, std::string cache)
    : program_(std::move(program)),
      cache_(std::move(cache)),
      preparer_([this](const std::stop_token& stop) { PrepareWanted(stop); }) {}

std::optional<std::string> LessonPackages::Fetch(LessonId id) {
  const auto file = CachedFile(id, Priority::kNormal, preparer_.get_stop_token());
  return file ? files::Read(*file) : std::nullopt;
}

void LessonPackages::Prepare(LessonId id) {
  const std::scoped_lock lock(mutex_);
  wanted_ = id;
  wanted_changed_.notify_one();
}

std::optional<std::string> LessonPackages::CachedFile(LessonId id, Priority priority,
                                                      const std::stop_token& stop) {
  std::vector<std::string> command{program_, "cached", std::to_string(id.step), std::to_string(id.lesson)};
  if (!cache_.empty()) command.insert(command.end(), {"--cache", cache_});
  // Put in front of the finished command, so lesson 5 of step 1 runs as "nice -n 10 <program>
  // cached 1 5".
  if (priority == Priority::kLow) command.insert(command.begin(), {"nice", "-n", kLowNiceness});

  ChildProcess builder(command);
  const auto due = std::chrono::steady_clock::now() + kWaitForPreparation;
  std::optional<int> status;
  while (!(status = builder.Wait(kStopCheckInterval))) {
    // After 4 seconds the request names its lesson here; a background build of the same lesson
    // sees that at its next check, about 20 ms later, and kills its builder. The request's own
    // builder runs on.
    if (priority == Priority::kNormal && std::chrono::steady_clock::now() > due) overdue_ = id;
    if (stop.stop_requested() || (priority == Priority::kLow && overdue_.load() == id)) {
      builder.Signal(SIGKILL);
      return std::nullopt;
    }
  }
  if (status == 0) return builder.ReadLine(kStopCheckInterval);

  log::Error("{} could not build step {}, lesson {}", program_, id.step, id.lesson);
  return std::nullopt;
}

// Sleeps until the wanted lesson differs from the last one taken up. The lock is open during a
// build, so Prepare never waits for it; if lessons 3, 4 and 5 are asked for meanwhile, only 5 is
// built next.
void LessonPackages::PrepareWanted(const std::stop_token& stop) {
  std::optional<LessonId> prepared;
  std::unique_lock lock(mutex_);
  // The wait returns the predicate's value even on a stop, so the stop needs its own test.
  while (wanted_changed_.wait(lock, stop, [&] { return wanted_ != prepared; }) && !stop.stop_requested()) {
    // Noted before the build, so a failed one is not retried in a loop.
    prepared = wanted_;
    lock.unlock();
    CachedFile(*prepared, Priority::kLow, stop);
    lock.lock();
  }
}

}  // namespace lyrabee::server
