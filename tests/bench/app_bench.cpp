#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "bench/bench.h"
#include "engine/animation/pacing.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

// The real program in a real window of 1280 x 720: how soon it shows its first page and what that costs, and
// its memory through a game played with the window system's own pointer.

namespace lyrabee::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 5;
/// The window's size against the screen of 1920 x 1080 design pixels, in which the presses below are given.
constexpr int kWindowWidth = 1280;
constexpr int kDesignWidth = 1920;
/// For a first start to show its first picture, a guest's account to be made, and a lesson to be fetched.
constexpr auto kPatience = 60s;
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

/// The program as a child meets it: it is only ever touched through the window system.
class WindowedApp {
 public:
  WindowedApp(const ChildProcess::Options& options, const std::string& data_folder)
      : options_(options),
        app_({files::ProgramFolder() + "/lyrabee", "--dev", "--size",
              fmt::format("{}x{}", kWindowWidth, kWindowWidth * 9 / 16), "--data", data_folder},
             options_) {
    AwaitLine("first picture");
    Tool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(app_.Id()), "--name", ".",
          "windowmove", "0", "0"});
  }

  const ChildProcess& Process() const { return app_; }

  /// At a point of the design screen, counted from its top left; then waits while the app goes on.
  void Press(int x, int y, std::chrono::milliseconds then) {
    const auto window = [](int design) { return std::to_string(design * kWindowWidth / kDesignWidth); };
    Tool({"mousemove", window(x), window(y), "click", "1"});
    Pause(then);
  }

  void Key(const std::string& name, std::chrono::milliseconds then) {
    Tool({"key", name});
    Pause(then);
  }

  /// Reads what it logs meanwhile, which would otherwise fill the pipe and stop it.
  void Pause(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now()) {
      if (!app_.ReadLine(std::chrono::duration_cast<std::chrono::milliseconds>(until - now)) &&
          app_.Wait(0ms)) {
        throw std::runtime_error("the app ended");
      }
    }
  }

  void AwaitLine(const std::string& text) {
    for (std::optional<std::string> line = ""; !text::Contains(*line, text);) {
      line = app_.ReadLine(kPatience);
      if (!line) throw std::runtime_error("the app did not log '" + text + "'");
    }
  }

 private:
  void Tool(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    ChildProcess tool(words, {.environment = options_.environment});
    while (!tool.Wait(0ms)) Pause(10ms);
    if (tool.Wait(0ms) != 0) throw std::runtime_error("xdotool failed at " + words[1]);
  }

  ChildProcess::Options options_;
  ChildProcess app_;
};

/// The peak of a new user's program, in MB, who signs in as a guest, opens the underwater game through the
/// developers' launcher and plays it for half a minute, choosing one bubble and then the other.
double PeakThroughGame(const ChildProcess::Options& options, const std::string& data_folder) {
  WindowedApp app(options, data_folder);
  app.Pause(3s);             // the first page comes on
  app.Press(1805, 968, 2s);  // its arrow
  app.Press(735, 730, 3s);   // no messages
  app.Press(1812, 105, 4s);  // the introduction's close
  app.Press(960, 875, 3s);   // the permissions' OK
  app.Press(1418, 710, 0s);  // guest
  app.AwaitLine("Response_Player_AvatarList_Success");
  app.Pause(2s);
  app.Key("F9", 2s);
  app.Press(1620, 473, 3s);  // the underwater game
  app.Press(1185, 730, 0s);  // yes, fetch the lesson
  app.AwaitLine("Request_Study_Start");
  app.Pause(10s);            // the title, the dive and the page on how to play
  app.Press(1650, 910, 4s);  // the page's close
  constexpr auto kPlayTime = 30s;
  constexpr auto kThinkTime = 2500ms;
  for (auto played = 0ms; played < kPlayTime; played += 2 * kThinkTime) {
    app.Press(378, 630, kThinkTime);   // the left bubble
    app.Press(1555, 573, kThinkTime);  // the right one
  }
  return ProcessFact(app.Process(), "status", "VmHWM:") / 1024;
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
  const double start_peak = ProcessFact(*app, "status", "VmHWM:") / 1024;
  app.reset();
  return Rows{
      {"start to first picture, on a new data folder, median", starts.Median(), "ms", 400},
      {"processor time on the first page, with its question, while its idle motion plays", moving, "% core",
       std::nullopt},
      {"processor time on the first page once it rests, untouched for half a minute", resting, "% core", 2},
      {"peak memory by then", start_peak, "MB", 150},
      {"real program: peak memory through the underwater game at 1280 x 720",
       PeakThroughGame(options, folder / "game"), "MB", 150}};
});

}  // namespace
}  // namespace lyrabee::bench
