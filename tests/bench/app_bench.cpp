#include <ctime>
#include <fstream>

#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "bench/bench.h"
#include "engine/animation/pacing.h"
#include "support/virtual_display.h"

// The real program in a real window of 1280 x 720.

namespace lyrabee::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 5;
/// For the screen to stand, and then to watch it while nobody touches it.
constexpr auto kSettleTime = 2s;
constexpr auto kWatchTime = 10s;

/// The number after `key` in one of the files that Linux keeps about a process.
double ProcessFact(const ChildProcess& process, const std::string& file, const std::string& key) {
  std::ifstream facts(fmt::format("/proc/{}/{}", process.Id(), file));
  for (std::string word; facts >> word && word != key;) {
  }
  double value = 0;
  facts >> value;
  return value;
}

double ProcessorSeconds(const ChildProcess& process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process.Id(), &clock) == 0) clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

const Area kApp("app", [] {
  const test::VirtualDisplay display;
  const test::TempDir folder;
  ChildProcess::Options options = display.ForClient();
  options.environment["XDG_CONFIG_HOME"] = folder.Path();

  std::optional<ChildProcess> app;
  Timings starts;
  for (int start = 0; start < kStarts; ++start) {
    app.reset();
    starts.Time([&] {
      app.emplace(std::vector<std::string>{files::ProgramFolder() + "/lyrabee", "--data",
                                           folder / std::to_string(start)},
                  options);
      for (std::optional<std::string> line = ""; !text::Contains(*line, "first picture");) {
        line = app->ReadLine(30s);
        if (!line) throw std::runtime_error("the app showed no picture");
      }
    });
  }
  const auto shown_at = std::chrono::steady_clock::now();
  const auto share_over_watch = [&] {
    const double before = ProcessorSeconds(*app);
    std::this_thread::sleep_for(kWatchTime);
    return (ProcessorSeconds(*app) - before) / kWatchTime.count() * 100;
  };
  std::this_thread::sleep_for(kSettleTime);
  const double moving = share_over_watch();
  std::this_thread::sleep_until(shown_at + std::chrono::duration<double>(kSecondsBeforeRest) + kSettleTime);
  const double resting = share_over_watch();
  return Rows{
      {"start to first picture, on a new data folder, median", starts.Median(), "ms", 400},
      {"processor time on the first page, with its question, while its idle motion plays", moving, "% core",
       std::nullopt},
      {"processor time on the first page once it rests, untouched for half a minute", resting, "% core", 2},
      {"peak memory by then", ProcessFact(*app, "status", "VmHWM:") / 1024, "MB", 150}};
});

}  // namespace
}  // namespace lyrabee::bench
