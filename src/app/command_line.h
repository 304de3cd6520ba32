#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/settings.h"

namespace CLI {
class App;
}

namespace lyrabee {

/// The arguments that the app and its driver have in common; each adds its own before parsing.
class CommandLine {
 public:
  /// `default_config` is read, if it exists, when no --config is given.
  CommandLine(const std::string& program, const std::string& description, std::string default_config);
  ~CommandLine();

  void AddFlag(const std::string& name, const std::string& help, bool& value);
  /// `take` tells whether the value has the right form; `form` shows that form to the user.
  void AddOption(const std::string& name, const std::string& form, const std::string& help,
                 std::function<bool(const std::string&)> take);

  /// Reads the arguments and the settings. When the program is not to run, it has said why and returns the
  /// exit status.
  std::optional<int> Parse(int argc, const char* const* argv);
  /// Says in one line why the program ends, and returns `status`.
  int Fail(int status, const std::string& reason) const;

  Settings settings;
  /// An absolute path, or empty.
  std::string data;
  int width = 0;
  int height = 0;

 private:
  void ReadSettings();

  std::unique_ptr<CLI::App> parser_;
  std::string default_config_;
  std::string config_;
  bool dev_ = false;
};

}  // namespace lyrabee
