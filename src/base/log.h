#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// Plain lines on standard error, safe from any thread. Never log a password, a key or a session id.
namespace lyrabee::log {

enum class Level { kDebug, kInfo, kWarning, kError };

/// Lines below `LYRABEE_LOG` ("debug", "info", "warn", "error" or "off"; "info" when unset) are not printed.
void Write(Level level, std::string_view line);

/// Hands every line, whatever its level, to `listener` as well; an empty function ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kDebug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kInfo, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kWarning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace lyrabee::log
