// What is the soccer game's own. All that it has in common with the other games is in game_*_test.cpp.

#include "driver/play.h"
#include "driver/players/game_moves.h"
#include "journeys/game_journey.h"

namespace lyrabee::test {
namespace {

using driver::Aim;

// Checks how the soccer game scores a question that nobody answers, and what a retry restores
// after a lost stage. Both tests wait for the targets and then leave them alone until the
// scoreboard appears, which has to happen within 12 seconds.
class SoccerGame : public testing::Test {
 protected:
  GameJourney app{{"soccer", 3, 1}};
};

TEST_F(SoccerGame, AQuestionLeftAloneIsASaveForTheOtherSide) {
  app.PassGuide(1);
  app.UntilReady("Targets/Choice1");
  app.Until("Scoreboard", 12);
  EXPECT_EQ(driver::Read("Scoreboard/Player"), "0");
  EXPECT_EQ(driver::Read("Scoreboard/Enemy"), "1");
  EXPECT_EQ(GameJourney::Hearts(), 4);
  EXPECT_TRUE(app.Shows("ResultState/CryAnim")) << "The child's keeper is sad.";
}

TEST_F(SoccerGame, ARetryAfterALostWordStageBringsThePandaBackToGoal) {
  app.PassGuide(2);
  ASSERT_EQ(Play(app, Aim::kWrong), driver::Result::kFail);
  EXPECT_TRUE(app.Shows("ResultState/JumpProvoke"));
  app.UntilStageStarts([&] { Retry(app); });
  app.UntilReady("Targets/Choice1");
  app.Until("Scoreboard", 12);
  EXPECT_TRUE(app.Shows("KeeperHolder/Keeper"));
  EXPECT_FALSE(app.Shows("ResultState/JumpProvoke"));
  // The one unanswered question since the retry makes 1; goals kept from the lost round would add
  // to it.
  EXPECT_EQ(driver::Read("Scoreboard/Enemy"), "1") << "The score begins again.";
}

}  // namespace
}  // namespace lyrabee::test
