#include "core/account/account_manager.h"
#include "driver/play.h"
#include "engine/input.h"
#include "engine/random.h"
#include "journeys/game_journey.h"
#include "shell/kit/buttons.h"

namespace lyrabee::test {
namespace {

using driver::Aim;
using GLOBAL::GAME_STAGE_COUNT;

LYRABEE_FOR_EACH_GAME(GameHome);

/// Longer than any sequence that a stage could have left behind.
constexpr double kLingerSeconds = 6;

/// The same aim gives the same run each time, so that a moment found in one run can be met in the next.
void BeginStage(GameJourney& app, int stage) {
  app.OpenAt(stage);
  Random::Seed(stage);
}

void PlayFor(GameJourney& app, Aim aim, double seconds) {
  struct TimeIsUp {};
  try {
    const auto watch = app.EachFrame([&app, end = app.Time() + seconds] {
      if (app.Time() >= end) throw TimeIsUp{};
    });
    Play(app, aim);
  } catch (const TimeIsUp&) {
    if (Input::Held()) app.Release();
  }
}

void ExpectCleanWayHome(GameJourney& app) {
  const std::string game = app.Scene();
  // By its place, since it cannot be seen while a guide shows. A request in flight blocks it for a moment.
  for (int tries = 0; tries < 30 && app.Scene() == game && !app.Shows("Popups//OK"); ++tries) {
    app.Tap(TopLeftFromWorld(kit::kTopLeft));
  }
  if (app.Shows("Popups//OK")) app.TapWhenReady("Popups//OK");
  app.Until([&] { return app.Scene() != game; }, "the game to end");

  app.TakeRequests();
  app.Until("ActMap");
  app.Wait(kLingerSeconds);
  for (const driver::Request& request : app.TakeRequests()) {
    EXPECT_TRUE(request.path != "/study/start" && request.path != "/study/end") << request.path;
  }
  for (const char* leftover : {"Result", "Hearts", "Hint/Layer"})
    EXPECT_FALSE(app.Shows(leftover)) << leftover;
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
  EnterAsGuest(app);
  // Otherwise the first run of each stage would be longer than the next by its guide.
  Container::AccountManager::Instance().SetGuideStage(GLOBAL::GameOfLesson(app.game.step, app.game.lesson),
                                                      GAME_STAGE_COUNT + 1);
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

}  // namespace
}  // namespace lyrabee::test
