/*
 * Starts a program with its output on a pipe, reads that output by lines, and collects its exit
 * status. Waiting is bounded by deadlines. The methods share status_: once it is set, by a failed
 * start or by Wait, the process is neither waited for nor signalled again.
 */
#include "base/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <string_view>
#include <thread>

namespace lyrabee {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kCannotRun = 127;
constexpr int kEndedBySignal = 128;

// Inherited entries that are about to change are left out first, so that a changed name does not
// stand twice.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    if (!changes.contains(std::string(text.substr(0, text.find('='))))) entries.emplace_back(text);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) entries.push_back(name + "=" + value);
  }
  return entries;
}

// The pointers lead into `words`, which must outlive them unchanged.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Options& options) {
  // Everything is made ready first: after the fork, a program with threads must not allocate.
  std::vector<std::string> words = command;
  std::vector<std::string> environment = EnvironmentWith(options.environment);
  const std::vector<char*> arguments = Pointers(words);
  const std::vector<char*> variables = Pointers(environment);
  const pid_t parent = getpid();
  std::array<int, 2> pipe{-1, -1};
  // Close-on-exec shuts the pipe's own ends in the new program; the copies made by dup2 stay open.
  if (pipe2(pipe.data(), O_CLOEXEC) == 0) id_ = fork();

  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(kCannotRun);  // it died before that took hold
    dup2(pipe[1], STDOUT_FILENO);
    if (options.capture_errors) dup2(pipe[1], STDERR_FILENO);
    execvpe(arguments[0], arguments.data(), variables.data());
    _exit(kCannotRun);
  }
  // With no process, id_ is -1, and kill() would take that to mean every process it may signal. A
  // status keeps Signal and Wait from using it.
  if (id_ < 0) status_ = kCannotRun;
  output_ = pipe[0];
  // While our own write end is open, reading cannot see the end of the output.
  close(pipe[1]);
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  if (!Wait(2s)) {
    Signal(SIGKILL);
    Wait(10s);
  }
  close(output_);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  while (unread_.find('\n') == std::string::npos) {
    // Rounded up, so that the last part of a millisecond still counts. Below, it is kept from
    // going negative, which would make poll wait without limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{.fd = output_, .events = POLLIN};
    const int ready = poll(&readable, 1, static_cast<int>(std::max(left, 0ms).count()));
    if (ready < 0 && errno == EINTR) continue;
    std::array<char, 4096> bytes{};
    const ssize_t count = ready > 0 ? read(output_, bytes.data(), bytes.size()) : 0;
    if (count <= 0) return std::nullopt;
    unread_.append(bytes.data(), count);
  }
  std::string line = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, line.size() + 1);
  return line;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  while (!status_) {
    int status = 0;
    // WNOHANG returns at once, so the loop can keep its deadline. A child ended by SIGKILL, 9,
    // gives 137.
    if (waitpid(id_, &status, WNOHANG) == id_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kEndedBySignal + WTERMSIG(status);
    } else if (Clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(2ms);
    }
  }
  return status_;
}

void ChildProcess::Signal(int signal) {
  if (!status_) kill(id_, signal);
}

}  // namespace lyrabee
