#include "server/lesson_packages.h"

#include <csignal>

#include "base/child_process.h"
#include "base/files.h"
#include "base/log.h"

namespace lyrabee::server {
namespace {

/// Gives way to the app, yet still finishes in good time should the child open that lesson meanwhile.
constexpr const char* kLowNiceness = "10";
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
                                                      const std::stop_token& stop) const {
  std::vector<std::string> command{program_, "cached", std::to_string(id.step), std::to_string(id.lesson)};
  if (!cache_.empty()) command.insert(command.end(), {"--cache", cache_});
  if (priority == Priority::kLow) command.insert(command.begin(), {"nice", "-n", kLowNiceness});

  ChildProcess builder(command);
  std::optional<int> status;
  while (!(status = builder.Wait(kStopCheckInterval))) {
    if (stop.stop_requested()) builder.Signal(SIGKILL);
  }
  if (status == 0) return builder.ReadLine(kStopCheckInterval);

  if (!stop.stop_requested())
    log::Error("{} could not build step {}, lesson {}", program_, id.step, id.lesson);
  return std::nullopt;
}

void LessonPackages::PrepareWanted(const std::stop_token& stop) {
  std::optional<LessonId> prepared;
  std::unique_lock lock(mutex_);
  while (wanted_changed_.wait(lock, stop, [&] { return wanted_ != prepared; }) && !stop.stop_requested()) {
    prepared = wanted_;
    lock.unlock();
    CachedFile(*prepared, Priority::kLow, stop);
    lock.lock();
  }
}

}  // namespace lyrabee::server
