#include "core/account/account_manager.h"
#include "driver/play.h"
#include "engine/random.h"
#include "journeys/game_journey.h"
#include "journeys/way_home.h"

namespace lyrabee::test {
namespace {

using driver::Aim;
using GLOBAL::GAME_STAGE_COUNT;

LYRABEE_FOR_EACH_GAME(GameHome);

/// The same aim gives the same run each time, so that a moment found in one run can be met in the next.
void BeginStage(GameJourney& app, int stage) {
  app.OpenAt(stage);
  Random::Seed(stage);
}

/// Signs in with every guide seen, so that the first run of each stage is no longer than the next.
void WithoutGuides(GameJourney& app) {
  EnterAsGuest(app);
  Container::AccountManager::Instance().SetGuideStage(GLOBAL::GameOfLesson(app.game.step, app.game.lesson),
                                                      GAME_STAGE_COUNT + 1);
}

TEST_P(GameHome, LeavesFromTitleGuideAndQuestions) {
  for (int stage = 1; stage <= GAME_STAGE_COUNT; ++stage) {
    Aim aim = Aim::kRight;
    for (double moment = 0; moment < 25; moment += 1.7) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << " at " << moment);
      BeginStage(app, stage);
      PlayFor(app, std::exchange(aim, aim == Aim::kRight ? Aim::kWrong : Aim::kRight), moment);
      ExpectCleanWayHome(app);
    }
  }
}

TEST_P(GameHome, LeavesJustAsTheStageIsAboutToBeReported) {
  WithoutGuides(app);
  for (int stage = 1; stage <= GAME_STAGE_COUNT; ++stage) {
    for (const Aim aim : {Aim::kRight, Aim::kWrong}) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << (aim == Aim::kRight ? " won" : " lost"));
      BeginStage(app, stage);
      const double start = app.Time();
      Play(app, aim);
      const double length = app.Time() - start;

      BeginStage(app, stage);
      PlayFor(app, aim, length - 0.3);
      ExpectCleanWayHome(app);
    }
  }
}

TEST_P(GameHome, AStageLeftHalfWayIsPlayedAfreshAfterARestart) {
  WithoutGuides(app);
  for (int stage = 1; stage <= GAME_STAGE_COUNT; ++stage) {
    SCOPED_TRACE(stage);
    BeginStage(app, stage);
    const double start = app.Time();
    Play(app, Aim::kRight);
    const double length = app.Time() - start;

    BeginStage(app, stage);
    PlayFor(app, Aim::kRight, length / 2);
    ExpectCleanWayHome(app);
    app.Restart();
    app.Open();
    EXPECT_EQ(app.StartedStage(), stage);
    ASSERT_EQ(Play(app, Aim::kRight), driver::Result::kSuccess);
    EXPECT_EQ(app.SentPoints(), app.game.points[stage - 1])
        << "Every question is asked again, and the bonus won.";
  }
}

}  // namespace
}  // namespace lyrabee::test
