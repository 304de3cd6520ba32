// The course played through, lesson after lesson, as a child who gets everything right: every activity
// must lead to the next, and what the server, the report and the score board say must add up to what was
// played.

#include <map>
#include <numeric>
#include <set>

#include "core/account/global.h"
#include "core/net/net_defines.h"
#include "driver/players/games.h"
#include "journeys/account_journey.h"

namespace lyrabee::test {
namespace {

using driver::Aim;
using driver::Result;
using GLOBAL::GAME_STAGE_COUNT;
using GLOBAL::MAX_LESSON_ACT_COUNT;
using GLOBAL::MAX_LESSON_COUNT;
using GLOBAL::MAX_STEP_COUNT;

/// The lessons of each step that every run plays: together they hold all the games.
constexpr int kFirstLessons = 3;

class Course : public AccountJourney {
 protected:
  struct Lesson {
    int step, lesson;
    auto operator<=>(const Lesson&) const = default;
  };

  /// From its first activity to the way back to the map. A lesson that cannot be played through fails
  /// the test, and the next one is played all the same.
  void PlayLesson(int step, int lesson);
  /// The server, the score board and the report against what was played.
  void ExpectTotalsAgree();

  int activities_ = 0;
  /// The scene of each lesson's game.
  std::vector<std::string> games_;
  /// Step, lesson and activity of each that earned a result.
  std::set<std::tuple<int, int, int>> played_;
  std::map<Lesson, int> points_;
  int total_ = 0;

 private:
  void PlayActivities(int step, int lesson);
  void ExpectServerAgrees();
  void ExpectScoreBoardAgrees();
  void ExpectReportAgrees();
  /// Of the score board or the report.
  void OpenTab(int step);
  /// Names each lesson for which `points` differ from what was earned.
  void ExpectSamePoints(const std::map<Lesson, int>& points, const std::string& where) const;
  /// The figure of each of a step's lessons that `read` finds, scrolling `view` until all have shown, for
  /// those with any.
  std::map<Lesson, int> ReadEachLesson(int step, const std::string& view,
                                       const std::function<std::optional<int>(int)>& read);
};

void Course::PlayLesson(int step, int lesson) {
  SCOPED_TRACE(testing::Message() << "step " << step << ", lesson " << lesson);
  const std::size_t ends_before = app.BodiesSentTo("/study/end").size();
  try {
    PlayActivities(step, lesson);
  } catch (const driver::Failure& failure) {
    ADD_FAILURE() << failure.what();
    app.Restart();
    SignIn();
  }
  const std::vector<Json> ends = app.BodiesSentTo("/study/end");
  int& points = points_[{step, lesson}];
  for (std::size_t end = ends_before; end < ends.size(); ++end) points += ends[end]["lpoint"].AsInt();
  EXPECT_GT(points, 0);
  total_ += points;
}

void Course::PlayActivities(int step, int lesson) {
  const std::size_t ends_before = app.BodiesSentTo("/study/end").size();
  driver::OpenLesson(app, step, lesson, 1);
  std::set<std::string> scenes;
  for (int position = 1; position <= MAX_LESSON_ACT_COUNT; ++position) {
    SCOPED_TRACE(testing::Message() << "activity " << position);
    const int results = position == driver::kGamePosition ? GAME_STAGE_COUNT : 1;
    for (int result = 0; result < results; ++result) {
      ASSERT_EQ(Play(app, Aim::kRight), Result::kSuccess);
      if (result == 0) scenes.insert(app.Scene());
      played_.insert({step, lesson, position});
      if (position == driver::kGamePosition && result == 0) games_.push_back(app.Scene());
      Next(app);
      app.UntilGone("Result");
    }
    ++activities_;
  }
  EXPECT_EQ(scenes.size(), MAX_LESSON_ACT_COUNT) << "Each activity is a scene of its own.";
  if (lesson < GLOBAL::LessonCount(step)) {
    app.UntilReady("ActMap");
  } else {
    // The step's last lesson is celebrated, and leads to the next step, or home after the last.
    app.Until("StepClear");
    app.UntilGone("StepClear");
    app.Until(step < MAX_STEP_COUNT ? "LessonMap" : "MainMap//Scores");
  }

  EXPECT_EQ(app.BodiesSentTo("/study/end").size() - ends_before, MAX_LESSON_ACT_COUNT - 1 + GAME_STAGE_COUNT);
}

void Course::ExpectTotalsAgree() {
  ExpectServerAgrees();
  // From the activities, through the lessons.
  for (int map = 0; map < 2 && !app.Shows("MainMap//Scores"); ++map) {
    app.Key(platform::Key::kBack);
    app.Wait(1);
  }
  app.UntilReady("MainMap//Scores");
  ExpectScoreBoardAgrees();
  ExpectReportAgrees();
}

void Course::ExpectServerAgrees() {
  // A restart brings the server up on another address, and without the session.
  api.address = Container::NetDefines::SERVER_URL();
  api.Resume();
  const Json list = api.Post("/study/list");
  EXPECT_EQ(list["sumLpoint"].AsInt(), total_);
  std::map<Lesson, int> recorded;
  std::set<std::tuple<int, int, int>> activities;
  for (const Json& record : list["playerStudyRecords"].Items()) {
    const Lesson lesson{record["step"].AsInt(), record["lesson"].AsInt()};
    recorded[lesson] += record["sumLpoint"].AsInt();
    activities.insert({lesson.step, lesson.lesson, record["actCode"].AsInt()});
  }
  ExpectSamePoints(recorded, "The server");
  EXPECT_EQ(activities, played_);
}

void Course::ExpectSamePoints(const std::map<Lesson, int>& points, const std::string& where) const {
  std::map<Lesson, std::pair<int, int>> both;
  for (const auto& [lesson, earned] : points_) both[lesson].first = earned;
  for (const auto& [lesson, figure] : points) both[lesson].second = figure;
  for (const auto& [lesson, figures] : both) {
    EXPECT_EQ(figures.second, figures.first)
        << where << " has the wrong points for step " << lesson.step << ", lesson " << lesson.lesson;
  }
}

/// The sum of the figures in what a target finds; nothing when it does not show.
std::optional<int> SumOf(const driver::Target& target) {
  const std::vector<driver::VisibleNode> nodes = target.FindAll();
  if (nodes.empty()) return std::nullopt;
  int sum = 0;
  for (const driver::VisibleNode& node : nodes) {
    if (node.text && !node.text->empty() && std::isdigit(node.text->front())) sum += std::stoi(*node.text);
  }
  return sum;
}

void Course::OpenTab(int step) {
  // The open one takes no press.
  app.Tap("Tabs/Step" + std::to_string(step));
  app.Wait(0.3);
}

std::map<Course::Lesson, int> Course::ReadEachLesson(int step, const std::string& view,
                                                     const std::function<std::optional<int>(int)>& read) {
  // Enough to reach the end of the longest step; a lesson whose figure is cut off at an edge is seen again
  // further on.
  constexpr int kScrolls = 30;
  app.Move(view);
  std::map<int, int> figures;
  const int lessons = MAX_LESSON_COUNT[step - 1];
  for (int scroll = 0; scroll < kScrolls; ++scroll) {
    for (int lesson = 1; lesson <= lessons; ++lesson) {
      // A figure that is cut off at the edge shows in part, so the largest reading is the true one.
      if (const std::optional<int> figure = read(lesson))
        figures[lesson] = std::max(figures[lesson], *figure);
    }
    app.Wheel(-1);
    app.Wait(0.3);
  }
  EXPECT_EQ(std::ssize(figures), lessons) << "Not every lesson of step " << step << " came into view.";
  std::map<Lesson, int> earned;
  for (const auto& [lesson, figure] : figures) {
    if (figure != 0) earned[{step, lesson}] = figure;
  }
  return earned;
}

void Course::ExpectScoreBoardAgrees() {
  Choose("MainMap//Scores");
  EXPECT_EQ(Read("Total/Points"), std::to_string(total_));
  std::map<Lesson, int> shown;
  for (int step = 1; step <= MAX_STEP_COUNT; ++step) {
    OpenTab(step);
    shown.merge(ReadEachLesson(step, "Lessons" + std::to_string(step), [](int lesson) -> std::optional<int> {
      const std::string cell = "Cells/Lesson" + std::to_string(lesson);
      return driver::Target(cell + "//Number").Find() ? SumOf(cell + "//Points").value_or(0)
                                                      : std::optional<int>();
    }));
  }
  ExpectSamePoints(shown, "The score board");
  Escape();
}

void Course::ExpectReportAgrees() {
  OpenSettings();
  Choose("List/Report");
  const std::string summary = Read("Summary//Figure");  // Total and week.
  EXPECT_EQ(summary.substr(0, summary.find('|')), std::to_string(total_));
  std::map<Lesson, int> shown;
  for (int step = 1; step <= MAX_STEP_COUNT; ++step) {
    OpenTab(step);
    shown.merge(ReadEachLesson(step, "Table", [](int lesson) -> std::optional<int> {
      const std::string row = "Row" + std::to_string(lesson);
      return driver::Target(row + "/Lesson").Find() ? SumOf(row + "/Cell*").value_or(0)
                                                    : std::optional<int>();
    }));
  }
  ExpectSamePoints(shown, "The report");
}

/// One step each, so that the three share the time.
class CourseStep : public Course, public testing::WithParamInterface<int> {};

TEST_P(CourseStep, ItsFirstLessonsArePlayedThroughWithEachGame) {
  SignIn();
  for (int lesson = 1; lesson <= kFirstLessons; ++lesson) PlayLesson(GetParam(), lesson);
  EXPECT_EQ(std::set(games_.begin(), games_.end()).size(), games_.size())
      << "Each lesson has a game of its own.";
  ExpectTotalsAgree();
}

INSTANTIATE_TEST_SUITE_P(Steps, CourseStep, testing::Range(1, MAX_STEP_COUNT + 1));

TEST_F(Course, FullCourseIsPlayedInOrder) {
  SignIn();
  for (int step = 1; step <= MAX_STEP_COUNT; ++step) {
    for (int lesson = 1; lesson <= MAX_LESSON_COUNT[step - 1]; ++lesson) PlayLesson(step, lesson);
  }
  EXPECT_EQ(activities_, GLOBAL::GetAllLessonCount() * MAX_LESSON_ACT_COUNT);
  EXPECT_EQ(std::set(games_.begin(), games_.end()).size(), std::size(driver::kGames))
      << "All the games are played.";
  ExpectTotalsAgree();
}

}  // namespace
}  // namespace lyrabee::test
