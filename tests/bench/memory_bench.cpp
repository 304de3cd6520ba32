#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "base/child_process.h"
#include "base/files.h"
#include "base/json.h"
#include "bench/bench.h"
#include "core/account/global.h"
#include "driver/players/games.h"
#include "support/temp_dir.h"

// The app's memory in a window of 1280 x 720: its peak through a whole game, and whether it grows as the
// child goes on from lesson to lesson. The driver runs as a process of its own, so that nothing of this
// program's counts, and it draws at that size whenever a screenshot is taken. Growth is read on the main
// map, where the child comes back to after a lesson, once it has stood there a while, so that both readings
// see the same screen, and nothing that is still being made or that the app is about to give back.

namespace lyrabee::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 120s;
constexpr int kFewLessons = 3;
constexpr int kManyLessons = 30;
/// How long the main map stands before it is read, and between its readings, of which the middle one counts.
constexpr double kRestSeconds = 2;
constexpr double kReadingGapSeconds = 0.5;
constexpr int kReadings = 3;
/// A lesson's activities that are played: the sounds, the words, and the first stage of the game.
constexpr int kPositions[] = {1, 2, driver::kGamePosition};

/// `lyrabee-drive`, answering one command at a time, so that its memory can be read between them.
class DriverProcess {
 public:
  DriverProcess() {
    if (mkfifo(commands_file_.c_str(), S_IRUSR | S_IWUSR) != 0)
      throw std::runtime_error("cannot make " + commands_file_);
    process_.emplace(std::vector<std::string>{
        "/bin/sh", "-c", R"(exec "$0" --size 1280x720 --data "$1" <"$2" 2>"$3")",
        files::ProgramFolder() + "/lyrabee-drive", folder_ / "data", commands_file_, folder_ / "log"});
    commands_.open(commands_file_);
  }

  Json Run(const std::string& command) {
    commands_ << command << std::endl;
    const std::optional<std::string> line = process_->ReadLine(kPatience);
    const std::optional<Json> answer = line ? Json::Parse(*line) : std::nullopt;
    if (!answer || !(*answer)["ok"].AsBool())
      throw std::runtime_error(fmt::format("the driver failed at '{}': {}", command, line.value_or("")));
    return *answer;
  }

  void Shot() { Run(fmt::format("shot {}", folder_ / "shot.png")); }
  std::string ShotsFolder() const { return folder_.Path(); }

  /// In MB: "resident" now, or "peak".
  double Memory(const std::string& key) { return Run("memory")[key].AsNumber(); }

  /// The resident memory on the main map, drawn as soon as it stands, as a window would, and read once it
  /// has stood a while.
  double AtRest() {
    Run("guest");
    Shot();
    Run(fmt::format("wait {}", kRestSeconds));
    std::array<double, kReadings> readings{};
    for (double& reading : readings) {
      reading = Memory("resident");
      Run(fmt::format("wait {}", kReadingGapSeconds));
    }
    std::nth_element(readings.begin(), readings.begin() + kReadings / 2, readings.end());
    return readings[kReadings / 2];
  }

 private:
  test::TempDir folder_;
  std::string commands_file_ = folder_ / "commands";
  std::optional<ChildProcess> process_;
  std::ofstream commands_;
};

/// The nth lesson of the course, counted from 1, as step and lesson.
std::pair<int, int> NthLesson(int nth) {
  int step = 1;
  while (nth > GLOBAL::MAX_LESSON_COUNT[step - 1]) nth -= GLOBAL::MAX_LESSON_COUNT[step++ - 1];
  return {step, nth};
}

const Area kMemory("memory", [] {
  DriverProcess app;
  // The first game is played whole, drawn every two seconds of its time.
  const driver::Game& game = driver::kGames[0];
  app.Run(fmt::format("lesson {} {} {}", game.step, game.lesson, driver::kGamePosition));
  for (std::size_t stage = 1; stage <= game.points.size(); ++stage) {
    if (stage > 1) app.Run("next");
    app.Run("play right " + app.ShotsFolder());
  }
  const double game_peak = app.Memory("peak");

  // Then lesson after lesson, drawing each activity at its end.
  double after_few = 0;
  for (int nth = 1; nth <= kManyLessons; ++nth) {
    const auto [step, lesson] = NthLesson(nth);
    for (const int position : kPositions) {
      app.Run(fmt::format("lesson {} {} {}", step, lesson, position));
      app.Run("play right");
      app.Shot();
    }
    if (nth == kFewLessons) after_few = app.AtRest();
  }
  const double after_many = app.AtRest();
  return Rows{{fmt::format("peak through the {} game, at 1280 x 720", game.name), game_peak, "MB", 150},
              {fmt::format("on the main map after {} lessons", kFewLessons), after_few, "MB"},
              {fmt::format("on the main map after {} lessons", kManyLessons), after_many, "MB"},
              {fmt::format("growth from {} to {} lessons", kFewLessons, kManyLessons),
               (after_many / after_few - 1) * 100, "%", 5},
              {fmt::format("peak by {} lessons", kManyLessons), app.Memory("peak"), "MB"}};
});

}  // namespace
}  // namespace lyrabee::bench
