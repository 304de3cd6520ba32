// The app and its server killed at random moments, in the middle of saves too. Every start after a kill
// must work, and nothing acknowledged may be lost: progress once the server lists it, a story book or a
// performance once its files stand in the data folder, a preference once it has been set.
//
// Each run of the app is a child process that plays on where the last one stopped and reports what it saw
// stand; the parent kills it after a random while. The next run checks the report before it plays on.

#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "core/account/account_manager.h"
#include "core/account/global.h"
#include "core/account/lesson_manager.h"
#include "core/net/net_defines.h"
#include "driver/driver.h"
#include "driver/play.h"
#include "driver/players/games.h"
#include "platform/simulated_machine.h"
#include "support/api_client.h"
#include "support/temp_dir.h"

namespace lyrabee::test {
namespace {

namespace fs = std::filesystem;
using GLOBAL::GAME_STAGE_COUNT;
using GLOBAL::MAX_LESSON_ACT_COUNT;

/// The child plays these first lessons of step 1 in order, as far as it gets.
constexpr int kLessons = 3;
constexpr int kLongRunLessons = GLOBAL::LessonCount(1);
/// Of real time in play, before a kill: long enough to get through a few activities, and to be caught in any.
/// The long runs live long enough to get through a performance too.
constexpr double kShortestLife = 2;
constexpr double kLongestLife = 15;
constexpr double kLongestLongLife = 60;
constexpr int kShortRuns = 4;
constexpr int kLongRuns = 25;

/// What a run saw stand, one line a fact. Each report replaces the last.
struct Standing {
  std::set<std::tuple<int, int, int>> cleared;  ///< Step, lesson and activity, as the server lists them.
  int points = 0;
  std::map<std::string, std::size_t> files;  ///< Below the data folder, with a digest of each.
  /// A preference that each report raises, once it is stored.
  int mark = 0;

  void Read(const std::string& report) {
    std::istringstream lines(files::Read(report).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string kind;
      words >> kind;
      if (kind == "cleared") {
        int step = 0, lesson = 0, act = 0;
        words >> step >> lesson >> act;
        cleared.insert({step, lesson, act});
      } else if (kind == "points") {
        words >> points;
      } else if (kind == "mark") {
        words >> mark;
      } else if (kind == "file") {
        std::string path;
        std::size_t digest = 0;
        words >> path >> digest;
        files[path] = digest;
      }
    }
  }
};

/// The story books and performances, which the app writes once and never changes.
std::map<std::string, std::size_t> SavedFiles(const std::string& data) {
  // Where a write in progress goes, under a name that the app does not read.
  const auto in_progress = [](const fs::path& path) {
    return std::any_of(path.begin(), path.end(),
                       [](const fs::path& name) { return name.string().starts_with(".writing-"); });
  };
  std::map<std::string, std::size_t> saved;
  for (const char* folder : {GLOBAL::SAVE_PAHT_STORYBOOK, GLOBAL::SAVE_PAHT_SONGFOLIO}) {
    const fs::path root = fs::path(data) / fs::path(folder).relative_path();
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path path = fs::relative(entry.path(), data);
      if (!entry.is_regular_file() || in_progress(path)) continue;
      saved[path.string()] = std::hash<std::string>()(files::Read(entry.path().string()).value_or(""));
    }
  }
  return saved;
}

/// One run of the app, in the child process.
class Run {
 public:
  Run(const std::string& data, std::uint64_t seed, const std::string& report)
      : data_(data), report_(report), app_({.data = data + "/app", .seed = seed}) {}

  /// Every start after a kill leads to the main map, and finds all that the last run saw stand.
  void ExpectNothingLost(const Standing& before) {
    driver::EnterAsGuest(app_);
    app_.UntilReady("MainMap//Scores");
    // The shelf and the gallery open on whatever the kills left.
    for (const char* door : {"MainMap//Stories", "MainMap//Songs"}) {
      app_.TapWhenReady(door);
      app_.Wait(2);
      EXPECT_FALSE(app_.Shows("Popups//OK")) << door;
      app_.Key(platform::Key::kBack);
      app_.UntilReady("MainMap//Scores");
    }
    const Standing now = Look();
    for (const auto& activity : before.cleared)
      EXPECT_TRUE(now.cleared.contains(activity))
          << "lost: activity " << std::get<2>(activity) << " of lesson " << std::get<1>(activity);
    EXPECT_GE(now.points, before.points);
    EXPECT_GE(app_.Machine().preferences.GetInt(kMarkKey), before.mark) << "a stored preference lost";
    mark_ = app_.Machine().preferences.GetInt(kMarkKey);
    for (const auto& [path, digest] : before.files) {
      const auto kept = now.files.find(path);
      EXPECT_TRUE(kept != now.files.end() && kept->second == digest) << "lost or changed: " << path;
    }
  }

  /// Plays on from the first activity that the server does not list, and reports after each.
  void PlayOn(int lessons) {
    Report(Look());
    for (int lesson = 1; lesson <= lessons; ++lesson) {
      const int position = Container::AccountManager::Instance().Info.GetCurStudyInLesson(1, lesson);
      if (position >= MAX_LESSON_ACT_COUNT) continue;
      driver::OpenLesson(app_, 1, lesson, position + 1);
      const std::string last =
          GLOBAL::ActSceneName(Container::LessonManager::Instance().LessonList.back().Code);
      for (bool done = false; !done;) {
        if (driver::Play(app_, driver::Aim::kRight) != driver::Result::kSuccess)
          ADD_FAILURE() << "a lost play";
        const std::string scene = app_.Scene();
        const std::size_t starts = app_.BodiesSentTo("/study/start").size();
        driver::Next(app_);
        done = scene == last;
        // To the next activity, the game's next stage, or back to the map after the last.
        app_.Until(
            [&] {
              return done ? app_.Scene() == GLOBAL::SCENE_CONTAINER_MAIN
                          : app_.Scene() != scene || app_.BodiesSentTo("/study/start").size() > starts;
            },
            "the way on");
        Report(Look());
      }
    }
  }

 private:
  Standing Look() {
    ApiClient api(Container::NetDefines::SERVER_URL());
    api.Resume();
    const Json list = api.Post("/study/list");
    Standing seen;
    seen.points = list["sumLpoint"].AsInt();
    for (const Json& record : list["playerStudyRecords"].Items()) {
      // A game is listed at the stage to resume too, before it is cleared.
      if (record["actCode"].AsInt() == driver::kGamePosition && record["stage"].AsInt() < GAME_STAGE_COUNT)
        continue;
      seen.cleared.insert({record["step"].AsInt(), record["lesson"].AsInt(), record["actCode"].AsInt()});
    }
    seen.files = SavedFiles(data_ + "/app");
    return seen;
  }

  void Report(const Standing& seen) {
    std::string lines;
    for (const auto& [step, lesson, act] : seen.cleared)
      lines += fmt::format("cleared {} {} {}\n", step, lesson, act);
    lines += fmt::format("points {}\n", seen.points);
    for (const auto& [path, digest] : seen.files) lines += fmt::format("file {} {}\n", path, digest);
    app_.Machine().preferences.SetInt(kMarkKey, ++mark_);
    lines += fmt::format("mark {}\n", mark_);
    // Whole or not at all, whenever the kill comes.
    if (!files::Write(report_, lines, files::Durability::kCached)) ADD_FAILURE() << "cannot report";
  }

  static constexpr const char* kMarkKey = "kill-test-mark";

  std::string data_;
  std::string report_;
  int mark_ = 0;
  driver::Driver app_;
};

/// Runs the app in a child process, which the parent kills `life` seconds after it has begun to play, unless
/// it has ended. The start and the check before play are left out of the life: on a machine busy with other
/// tests they can take longer than the longest life, and no kill would then come in play.
/// True when the child found nothing wrong, or was killed before it could tell.
bool RunChild(const std::string& data, std::uint64_t seed, const Standing& before, const std::string& report,
              int lessons, std::optional<double> life) {
  std::cout.flush();
  int playing[2];
  if (pipe(playing) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(playing[0]);
    bool ok = false;
    try {
      Run run(data, seed, report);
      run.ExpectNothingLost(before);
      const char begun = 1;
      if (write(playing[1], &begun, 1) != 1) ADD_FAILURE() << "cannot tell the parent";
      if (life && !testing::Test::HasFailure()) run.PlayOn(lessons);
      ok = !testing::Test::HasFailure();
    } catch (const std::exception& failure) {
      std::cout << "The run failed: " << failure.what() << std::endl;
    }
    std::cout.flush();
    _exit(ok ? 0 : 1);
  }
  close(playing[1]);
  if (life) {
    // Ends as the child begins to play, or when it has ended without.
    char begun = 0;
    while (read(playing[0], &begun, 1) < 0 && errno == EINTR) {
    }
  }
  int status = 0;
  pid_t ended = 0;
  for (double waited = 0; life && waited < *life && (ended = waitpid(child, &status, WNOHANG)) == 0;
       waited += 0.01)
    usleep(10'000);
  // A child that ended within its life has been waited for, and its status is in hand.
  if (ended != child) {
    if (life) kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  close(playing[0]);
  return WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL && life : WEXITSTATUS(status) == 0;
}

void KillAndStart(int runs, int lessons, std::uint64_t seed, double longest_life) {
  std::cout << "Killing with seed " << seed << '\n';
  std::mt19937_64 random(seed);
  TempDir data;
  Standing standing;
  for (int run = 0; run <= runs; ++run) {
    const std::optional<double> life =
        run < runs ? std::optional(std::uniform_real_distribution(kShortestLife, longest_life)(random))
                   : std::nullopt;
    SCOPED_TRACE(testing::Message() << "run " << run
                                    << (life ? fmt::format(", killed after {:.2f} s", *life) : ""));
    const std::string report = data / ("report-" + std::to_string(run));
    ASSERT_TRUE(RunChild(data.Path(), seed + run, standing, report, lessons, life));
    Standing seen;
    seen.Read(report);
    // A run killed before its first report leaves the standing as it was.
    if (files::IsFile(report)) standing = seen;
    if (run == runs) EXPECT_FALSE(standing.cleared.empty()) << "No run got far enough to be killed in play.";
    std::cout << fmt::format("Run {}: {} activities, {} points, {} saved files, mark {}\n", run,
                             standing.cleared.size(), standing.points, standing.files.size(), standing.mark);
  }
}

TEST(Killed, AppAndServerLoseNothingAcknowledged) { KillAndStart(kShortRuns, kLessons, 1, kLongestLife); }

TEST(Killed, FullAppAndServerLoseNothingAcknowledgedOverManyKills) {
  KillAndStart(kLongRuns, kLongRunLessons, std::random_device()(), kLongestLongLife);
}

}  // namespace
}  // namespace lyrabee::test
