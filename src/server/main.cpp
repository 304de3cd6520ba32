/*
 * Starts the server from the command line and environment and keeps it running until a stop signal
 * comes. Options are parsed and checked first, then the signals are blocked, and only then is the
 * Server made, as its threads inherit the signal mask. The exit status is 2 for bad usage,
 * EXIT_FAILURE when the server throws, and success after a signal.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "server/server.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kLastPort = 65535;

int Fail(int status, std::string_view reason) {
  std::cerr << "lyrabee-server: " << reason << '\n';
  return status;
}

// An unset variable and an empty one count the same: `value` keeps what it had.
void ReadVariable(const char* name, std::string& value) {
  if (const char* text = std::getenv(name); text != nullptr && *text != '\0') value = text;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lyrabee::server;

  ServerOptions options{.prepare_lessons = true};
  CLI::App command("Lyrabee's course server and blob store, for this computer only.", "lyrabee-server");
  command.set_version_flag("--version", "lyrabee-server " LYRABEE_VERSION);
  command.add_option("--data", options.data, "Where accounts, progress and uploads are kept")
      ->type_name("DIR")
      ->required();
  command.add_option("--port", options.port, "The port on 127.0.0.1; 0 takes a free one")
      ->check(CLI::Range(0, kLastPort));
  command
      .add_option("--cache", options.package_cache,
                  "Where built lessons are kept, if not in the user's cache")
      ->type_name("DIR");
  command.footer(
      "Uploads are signed with LYRABEE_STORAGE_ACCOUNT and LYRABEE_STORAGE_KEY. Without them the account is\n"
      "\"localstore\", and a random key is kept in DIR/storage.key.");
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& done) {
    // CLI11 reports --help and --version by throwing; exit prints the text and returns 0. This
    // handler must come before the one for ParseError, its base class.
    return command.exit(done);
  } catch (const CLI::ParseError& error) {
    return Fail(kBadUsage, error.what());
  }

  // required() only asks that the option be given, so an empty argument gets this far.
  if (options.data.empty()) return Fail(kBadUsage, "--data is empty");
  ReadVariable("LYRABEE_STORAGE_ACCOUNT", options.storage.name);
  ReadVariable("LYRABEE_STORAGE_KEY", options.storage.key);
  if (!options.storage.key.empty() && !IsStorageKey(options.storage.key)) {
    return Fail(kBadUsage, "LYRABEE_STORAGE_KEY is not Base64");
  }

  // Blocked before any thread starts, so that they reach only the wait below.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop_signals, signal);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  try {
    const Server server(options);
    // endl flushes, so a program that reads this through a pipe gets the line before the wait
    // begins.
    std::cout << "listening on " << server.Address() << std::endl;
    int signal = 0;
    // Once a signal is taken, the block ends and the Server is destroyed in the normal way; by
    // default these signals would end the process with no destructors run.
    sigwait(&stop_signals, &signal);
  } catch (const std::exception& error) {
    return Fail(EXIT_FAILURE, error.what());
  }
  return EXIT_SUCCESS;
}
