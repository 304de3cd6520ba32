// What is the train game's own. All that it has in common with the other games is in game_*_test.cpp.

#include "driver/players/game_moves.h"
#include "engine/scenes.h"
#include "engine/widgets/picture.h"
#include "journeys/game_journey.h"

namespace lyrabee::test {
namespace {

using driver::Aim;

// Starts the train game for each test and offers the two things they share: reading the clock, and
// dropping a bubble on the rock as soon as both can be reached.
class TrainGame : public testing::Test {
 protected:
  // A full gauge is 60 seconds, so a fill of 0.75 reads 45. Rounding hides the fraction of a
  // frame.
  static int SecondsOnGauge(const std::string& stage) {
    return std::lround(Scenes::ActiveRoot().Find(stage + "/Gauge/Fill")->Get<Picture>()->FillAmount() * 60);
  }

  void DropOnRock(Aim aim) {
    app.Until([] { return driver::Reachable("Choice*").size() == 2; }, "both bubbles");
    const auto word = driver::Read("Track/Rock");
    app.Drag(ChoosePicture({app, aim}, driver::Reachable("Choice*"), word).path, "Track/Rock/Text", 0.1);
  }

  GameJourney app{{"train", 1, 3}};
};

TEST_F(TrainGame, ATapOnTheIdleHintOnlyDismissesIt) {
  app.PassGuide(1);
  app.Until("Hint/Layer");
  app.Tap("Choice1");
  // The first tap is used up by closing the hint, so the panda has not moved; the same tap again
  // makes it fly.
  app.Wait(1);
  EXPECT_FALSE(app.Shows("Hint/Layer"));
  EXPECT_EQ(app.Find("Character/Panda").state, "Idle");
  app.Tap("Choice1");
  EXPECT_EQ(app.Find("Character/Panda").state, "Fly");
}

TEST_F(TrainGame, ADropBeforeTheTrainHasStoppedStartsNoClock) {
  app.PassGuide(2);
  DropOnRock(Aim::kRight);
  app.UntilGone("Track/Train");
  DropOnRock(Aim::kRight);
  const int left = SecondsOnGauge("Stage2");
  app.UntilGone("Track/Train");
  // No time may pass between an early drop and the train's leaving.
  EXPECT_EQ(SecondsOnGauge("Stage2"), left);

  // The next question has one clock, which begins with the 20 s that were won.
  app.UntilReady("Choice1");
  app.Wait(25);
  // With 35 left this is 35 + 20 - 25 = 30. A second clock running alongside would take off
  // another 25.
  EXPECT_EQ(SecondsOnGauge("Stage2"), left + 20 - 25);
}

TEST_F(TrainGame, AMissUnderTheStartSignIsNotForgiven) {
  app.PassGuide(2);
  DropOnRock(Aim::kWrong);
  app.Wait(3);
  EXPECT_EQ(GameJourney::Hearts(), 4);
}

TEST_F(TrainGame, ATimeOutTakesTheBubbleFromTheHandAndJudgesOnce) {
  app.PassGuide(2);
  app.Wait(3);
  app.Drag("Choice1", Vec2{960, 200});
  EXPECT_EQ(GameJourney::Hearts(), 6) << "A drop away from the rock is no answer.";

  app.Press("Choice1");
  app.Move("Track/Rock/Text");
  // The bubble is held over the rock, not dropped, when the time ends. The later release must not
  // be judged as an answer too.
  app.Until([&] { return GameJourney::Hearts() < 6; }, "the time to run out");
  app.Release();
  EXPECT_TRUE(app.Shows("Track/Train//Choice1"));
  app.UntilGone("Track/Train");
  app.UntilReady("Choice1");
  app.Wait(1);
  // The time-out costs two of the six hearts, once. The new question starts from a full gauge, so
  // a second later it shows 59.
  EXPECT_EQ(GameJourney::Hearts(), 4);
  EXPECT_EQ(SecondsOnGauge("Stage2"), 59);
}

TEST_F(TrainGame, ASentenceThatTimesOutCostsAHeartAndComesAgain) {
  app.PassGuide(3);
  driver::Child child(app, Aim::kRight);
  const std::string sentence = child.Listen("sentence:");
  // Without this, Listen could find the sentence already heard instead of the repeat after the
  // time-out.
  child.ForgetSounds();
  app.Wait(55);
  EXPECT_EQ(child.Listen("sentence:"), sentence);
  EXPECT_EQ(GameJourney::Hearts(), 5);
  EXPECT_EQ(Play(app, Aim::kRight), driver::Result::kSuccess);
  EXPECT_EQ(app.SentPoints(), 3) << "No bonus without all hearts.";
}

}  // namespace
}  // namespace lyrabee::test
