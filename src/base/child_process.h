#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lyrabee {

/// Another program, run without a shell. It ends with this object, and also when the thread that started it
/// ends, however that happens.
class ChildProcess {
 public:
  struct Options {
    /// Added to this program's own environment; an empty value removes the variable.
    std::map<std::string, std::string> environment;
    /// Standard error is read along with standard output instead of going to ours.
    bool capture_errors = false;
  };

  /// The first word is a path, or a name to look for in PATH. What cannot be run ends with status 127.
  ChildProcess(const std::vector<std::string>& command, const Options& options);
  explicit ChildProcess(const std::vector<std::string>& command) : ChildProcess(command, {}) {}
  /// Asks it to end, and kills it if it does not.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  int Id() const { return id_; }

  /// The next line of its output; nothing when that has ended or the time is up.
  std::optional<std::string> ReadLine(std::chrono::milliseconds patience);
  /// Its exit status, or 128 plus the signal that ended it; nothing while it still runs.
  std::optional<int> Wait(std::chrono::milliseconds patience);
  void Signal(int signal);

 private:
  int id_ = -1;
  int output_ = -1;
  std::string unread_;
  std::optional<int> status_;
};

}  // namespace lyrabee
