/*
 * Turns the command line into driver options, starts one driver with them, and then answers
 * standard input, one line of JSON for each command. Seed and time go into the options through
 * callbacks during parsing; data folder, settings and picture size are copied over afterwards. A
 * runtime_error that gets out of the driver or a command ends the program with a failure status.
 */
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "base/text.h"
#include "driver/commands.h"
#include "support/temp_dir.h"

namespace lyrabee::driver {
namespace {

void AnswerCommands(Driver& driver) {
  // Whether the app has quit is asked before reading, so after a command that ends it the loop
  // stops without blocking on another line.
  for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
    line = text::Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    // endl also flushes, so a program that waits at the other end of a pipe for this answer gets
    // it before it sends the next command.
    std::cout << RunCommand(driver, line).Dump() << std::endl;
  }
}

}  // namespace
}  // namespace lyrabee::driver

int main(int argc, char** argv) {
  using namespace lyrabee;
  driver::Options options;
  // The user's own settings are left alone, so that a script runs the same everywhere.
  CommandLine arguments(
      "lyrabee-drive",
      "Lyrabee without a window, on a simulated clock. Reads a command a line from standard input "
      "and answers each with a line of JSON; tests/driver/README.md lists them.",
      /*default_config=*/"");
  arguments.width = options.width;
  arguments.height = options.height;
  arguments.AddOption("--seed", "N", "The same seed gives the same run", [&](const std::string& value) {
    const std::optional<std::int64_t> seed = text::ParseInt64(value);
    options.seed = seed.value_or(0);
    return seed.has_value();
  });
  arguments.AddOption("--now", "2026-03-05T09:07:00", "The local time at the start",
                      [&](const std::string& value) {
                        options.now = platform::ParseIsoTime(value);
                        return options.now.has_value();
                      });
  if (const std::optional<int> status = arguments.Parse(argc, argv)) return *status;

  // Declared outside the try block, so that it is destroyed after the driver, which may still use
  // the folder while it ends.
  const test::TempDir scratch;
  options.data = arguments.data.empty() ? scratch.Path() : arguments.data;
  options.settings = arguments.settings;
  options.width = arguments.width;
  options.height = arguments.height;
  try {
    driver::Driver driver(options);
    driver::AnswerCommands(driver);
  } catch (const std::runtime_error& error) {
    return arguments.Fail(EXIT_FAILURE, error.what());
  }
  return EXIT_SUCCESS;
}
