/*
 * Sends each line to spdlog on standard error and to an optional listener, one line at a time
 * under a single mutex.
 */
#include "base/log.h"

#include <cstdlib>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace lyrabee::log {
namespace {

struct Output {
  Output() {
    const char* wanted = std::getenv("LYRABEE_LOG");
    logger.set_level(wanted != nullptr ? spdlog::level::from_str(wanted) : spdlog::level::info);
    logger.set_pattern("%H:%M:%S.%e %L %v");
  }

  std::mutex mutex;
  // The sink does no locking of its own, so the logger is used only with `mutex` held.
  spdlog::logger logger{"lyrabee", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::function<void(Level, std::string_view)> listener;
};

Output& TheOutput() {
  static auto* output = new Output;  // Never destroyed: other statics log while they go.
  return *output;
}

}  // namespace

void Write(Level level, std::string_view line) {
  // Indexed by `Level`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  output.logger.log(kLevels[static_cast<int>(level)], line);
  // Runs with the lock held: a listener that logs or calls SetListener would block itself.
  if (output.listener) output.listener(level, line);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().listener = std::move(listener);
}

}  // namespace lyrabee::log
