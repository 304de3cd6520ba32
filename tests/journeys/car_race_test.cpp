// What is the car race's own. All that it has in common with the other games is in game_*_test.cpp.

#include "driver/players/game_moves.h"
#include "journeys/game_journey.h"

namespace lyrabee::test {
namespace {

using driver::Aim;

class CarRace : public testing::Test {
 protected:
  /// The numbers of the bubbles that can be tapped.
  static std::string Lit() {
    std::string lit;
    for (const auto& bubble : driver::Reachable("Choice*")) lit += bubble.path.back();
    return lit;
  }

  GameJourney app{{"car_race", 3, 2}};
};

TEST_F(CarRace, AfterAMissOnTheLastWordTheSoundButtonStillSpeaksThatWord) {
  app.Open();
  app.TapWhenReady("Garage/Card3");
  app.Until("Guide/Close");
  app.Tap("Guide/Close");
  std::string word;
  for (int level = 0; level < 5; ++level) {
    app.UntilGone("Choice*");
    driver::Child child(app, level < 4 ? Aim::kRight : Aim::kWrong);
    child.ForgetSounds();
    word = child.Listen("word:");
    app.UntilReady("Choice1");
    TapHeardWord(child, 3);
  }
  app.Wait(3);
  EXPECT_EQ(app.Find("PlayerCar/Car3").state, "FailCar");
  driver::Child child(app, Aim::kRight);
  child.ForgetSounds();
  app.Tap("Listen");
  EXPECT_EQ(child.Heard("word:"), word);
}

TEST_F(CarRace, OnlyBubblesInTheLightTakeTaps) {
  app.PassGuide(2);
  app.Until("Choice1");
  app.Wait(1.5);
  // Each drag goes on from where the last one left the light, which stops 412 pixels from the middle.
  const std::pair<int, const char*> kDrags[] = {{-105, "2"}, {-10, "12"}, {-225, "12"}, {-10, "1"},
                                                {-400, "1"}, {412, "2"},  {120, "23"},  {240, "3"}};
  for (const auto& [way, lit] : kDrags) {
    app.Drag(Vec2{960, 980}, Vec2{960 + way, 900});
    EXPECT_EQ(Lit(), lit) << "after a drag by " << way;
  }

  app.Tap("Choice3");
  app.Until([] { return !Lit().empty(); }, "the next question");
  EXPECT_EQ(Lit(), "2") << "It begins with the light in the middle.";
}

}  // namespace
}  // namespace lyrabee::test
