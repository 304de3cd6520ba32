/*
 * Turns the shared arguments and the settings file into the public members. The constructor
 * registers options whose callbacks store a value and tell whether it will do. Parse runs them and
 * reads the settings afterwards, because --config may name the file. Problems on the way are
 * thrown, and Parse turns them into one line of text and an exit status.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "base/version.h"

namespace lyrabee {
namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description,
                         std::string default_config)
    : parser_(std::make_unique<CLI::App>(description, program)), default_config_(std::move(default_config)) {
  parser_->set_version_flag("--version", fmt::format("{} {}", program, Version()));
  AddOption("--config", "FILE", "The settings, in TOML", [this](const std::string& file) {
    config_ = file;
    // An empty name is refused, because an empty config_ means to ReadSettings that no --config
    // was given.
    return !file.empty();
  });
  AddOption("--data", "DIR", "Keep all data and the cache below this folder",
            [this](const std::string& folder) {
              std::error_code error;
              data = std::filesystem::absolute(folder, error);
              // A folder that does not exist yet is accepted; only an empty name, a failed
              // conversion or an existing file is refused.
              return !folder.empty() && !error && !files::IsFile(data);
            });
  AddOption("--size", "WxH", "The picture's size in pixels", [this](const std::string& size) {
    const std::vector<std::string> sides = text::Split(size, 'x');
    width = text::ParseInt(sides.front()).value_or(0);
    height = text::ParseInt(sides.back()).value_or(0);
    // "640" alone would give 640 for both sides, so the number of parts is checked too. A side
    // that is no number has become 0 and fails the minimum of 16.
    return sides.size() == 2 && std::min(width, height) >= kSmallestSide &&
           std::max(width, height) <= kLargestSide;
  });
  AddFlag("--dev", "F9 opens the debug launcher, and F10 speeds the game up", dev_);
}

// Defaulted here rather than in the header, where CLI::App is only declared and unique_ptr could
// not delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& value) {
  // The parser keeps a reference to the value and writes to it during Parse, so the variable must
  // live until then.
  parser_->add_flag(name, value, help);
}

void CommandLine::AddOption(const std::string& name, const std::string& form, const std::string& help,
                            std::function<bool(const std::string&)> take) {
  const auto check = [name, form, take = std::move(take)](const std::string& value) {
    // The parser learns of a bad value by exception: "--size 8x8" ends the parse with "8x8" named
    // as not fitting WxH.
    if (!take(value)) throw CLI::ValidationError(name, fmt::format("\"{}\" will not do as {}", value, form));
  };
  parser_->add_option_function<std::string>(name, check, help)->type_name(form);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
  try {
    parser_->parse(argc, argv);
    ReadSettings();
  } catch (const CLI::Success& help_or_version) {
    // Help and version requests arrive as exceptions that also derive from std::runtime_error, so
    // this handler must stand before the general one, which would report them as bad usage.
    return parser_->exit(help_or_version);
  } catch (const std::runtime_error& error) {
    return Fail(kBadUsage, error.what());
  }
  return std::nullopt;
}

int CommandLine::Fail(int status, const std::string& reason) const {
  fmt::print(stderr, "{}: {}\n", parser_->get_name(), reason);
  return status;
}

void CommandLine::ReadSettings() {
  const std::string& file = config_.empty() ? default_config_ : config_;
  const std::optional<std::string> toml = files::Read(file);
  // A missing default file is fine and counts as empty settings. A file named by --config must be
  // readable, and so must a default file that exists.
  if (!toml && (!config_.empty() || files::IsFile(file)))
    throw BadSetting("cannot read the settings file " + file);
  settings = ParseSettings(toml.value_or(""), file);
  // Set after parsing, since the assignment above replaces the whole settings object and would
  // wipe the flag.
  settings.dev = dev_;
}

}  // namespace lyrabee
