#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace lyrabee::authoring {

/// A source that cannot be built. The message has one "file:line: reason" a line.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Gathers what is wrong with one source file, so that its writer learns of all of it at once.
class Faults {
 public:
  explicit Faults(std::string file) : file_(std::move(file)) {}

  template <class... Args>
  void Add(int line, fmt::format_string<Args...> reason, Args&&... args) {
    lines_.push_back(fmt::format("{}:{}: {}", file_, line, fmt::format(reason, std::forward<Args>(args)...)));
  }

  const std::string& File() const { return file_; }
  void ThrowIfAny() const;

 private:
  std::string file_;
  std::vector<std::string> lines_;
};

/// A file's content, and writing one, for a tool that cannot go on without. Both throw `std::runtime_error`.
std::string ReadOrThrow(const std::string& path);
void WriteOrThrow(const std::string& path, std::string_view content);

}  // namespace lyrabee::authoring
