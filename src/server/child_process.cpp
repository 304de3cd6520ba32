#include "server/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace lyrabee::server {
namespace {

/// Gives way to the app, yet still finishes in good time should the child open that lesson meanwhile.
constexpr int kLowNiceness = 10;
constexpr int kCannotRun = 127;

/// The forked half: only calls that are safe in a copy of a process with threads.
[[noreturn]] void BecomeProgram(char* const* argv, Priority priority, int output, pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(kCannotRun);
  if (priority == Priority::kLow) setpriority(PRIO_PROCESS, 0, kLowNiceness);
  dup2(output, STDOUT_FILENO);
  closefrom(STDERR_FILENO + 1);  // The server's connections must not be held open.
  execv(argv[0], argv);
  _exit(kCannotRun);
}

std::string ReadToEnd(int file) {
  std::string text;
  std::array<char, 1024> buffer{};
  for (ssize_t count = 0; (count = TEMP_FAILURE_RETRY(read(file, buffer.data(), buffer.size()))) > 0;) {
    text.append(buffer.data(), count);
  }
  return text;
}

}  // namespace

std::optional<std::string> RunProgram(std::vector<std::string> arguments, Priority priority,
                                      const std::stop_token& stop) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
  const auto [from_child, to_parent] = ends;
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) BecomeProgram(argv.data(), priority, to_parent, parent);
  close(to_parent);

  std::optional<std::string> output;
  if (child > 0) {
    {
      // Gone before the child is reaped, after which its id could be another's.
      const std::stop_callback on_stop(stop, [child] { kill(child, SIGKILL); });
      output = ReadToEnd(from_child);
    }
    int status = -1;
    TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
    if (status != 0) output.reset();
  }
  close(from_child);
  return output;
}

}  // namespace lyrabee::server
