/*
 * Takes each game through its stages by winning, losing, retrying and restarting, and holds every
 * result against the reports to the server. ExpectWin and ExpectLoss each play a stage that has
 * already started, so a test must open the game, retry or go on before calling them. GoOn then
 * moves to the next stage, or out of the game after the last.
 */
#include "core/account/global.h"
#include "driver/play.h"
#include "journeys/game_journey.h"

namespace lyrabee::test {
namespace {

using driver::Aim;
using driver::Result;
using GLOBAL::GAME_STAGE_COUNT;

LYRABEE_FOR_EACH_GAME(GamePlay);

/// Next leads to the following stage, and from the last out of the game.
void GoOn(GameJourney& app, int stage) {
  if (stage < GAME_STAGE_COUNT) return app.UntilStageStarts([&] { Next(app); });
  // Noted before Next, since leaving is recognised by the scene being another one.
  const std::string game = app.Scene();
  Next(app);
  app.Until([&] { return app.Scene() != game || app.Shows("Popups//OK"); }, "the way to the next activity");
}

void ExpectWin(GameJourney& app, int stage) {
  EXPECT_EQ(app.StartedStage(), stage);
  ASSERT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_EQ(app.SentPoints(), app.game.points[stage - 1]);
  // A win names the stage that follows, and 0 after the last. A loss names the same stage again.
  EXPECT_EQ(app.SentNextStage(), stage < GAME_STAGE_COUNT ? stage + 1 : 0);
}

void ExpectLoss(GameJourney& app, int stage) {
  EXPECT_EQ(app.StartedStage(), stage);
  ASSERT_EQ(Play(app, Aim::kWrong), Result::kFail);
  EXPECT_EQ(app.SentPoints(), 0);
  EXPECT_EQ(app.SentNextStage(), stage);
}

TEST_P(GamePlay, EachStageIsWonThenRetriedAndLost) {
  app.Open();
  for (int stage = 1; stage <= GAME_STAGE_COUNT; ++stage) {
    SCOPED_TRACE(stage);
    ExpectWin(app, stage);
    app.UntilStageStarts([&] { Retry(app); });
    ExpectLoss(app, stage);
    // Each stage is played twice, so after stage 2 there are 4 starts and 4 ends. This is checked
    // before GoOn, which starts another stage.
    EXPECT_EQ(app.BodiesSentTo("/study/start").size(), 2 * stage);
    EXPECT_EQ(app.BodiesSentTo("/study/end").size(), 2 * stage);
    GoOn(app, stage);
  }
}

// A lost try costs nothing later: the retry still earns the full points.
TEST_P(GamePlay, EachStageIsLostThenRetriedForItsFullPoints) {
  app.Open();
  for (int stage = 1; stage <= GAME_STAGE_COUNT; ++stage) {
    SCOPED_TRACE(stage);
    ExpectLoss(app, stage);
    app.UntilStageStarts([&] { Retry(app); });
    ExpectWin(app, stage);
    GoOn(app, stage);
  }
}

TEST_P(GamePlay, ResumesAtTheStageReachedAfterARestart) {
  app.Open();
  for (int stage = 1; stage <= GAME_STAGE_COUNT; ++stage) {
    SCOPED_TRACE(stage);
    ExpectWin(app, stage);
    // Restarts on the result without pressing Next, so the stage reached must have been kept by
    // the win itself.
    app.Restart();
    app.Open();
  }
  EXPECT_EQ(app.StartedStage(), 1) << "A finished game begins again.";
}

}  // namespace
}  // namespace lyrabee::test
