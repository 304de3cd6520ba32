#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace lyrabee::server {

enum class Priority { kNormal, kLow };

/// Runs a program to its end and returns what it printed; nothing when it fails. The program is killed when
/// `stop` is requested or this process dies.
std::optional<std::string> RunProgram(std::vector<std::string> arguments, Priority priority,
                                      const std::stop_token& stop);

}  // namespace lyrabee::server
