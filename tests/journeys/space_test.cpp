// What is the space game's own. All that it has in common with the other games is in game_*_test.cpp.

#include "driver/players/game_moves.h"
#include "journeys/game_journey.h"

namespace lyrabee::test {
namespace {

using driver::Aim;

// Plays the space game's ship stages by dragging and watches what each gesture costs. In the first
// stage a ship is dragged itself; in the second, TurnToShip drags the row until the chosen ship is
// in the sight, which counts as the answer. The tests compare hearts and positions before and
// after, as the ships move back by themselves.
class SpaceGame : public testing::Test {
 protected:
  /// Turns the row until the ship with a picture, right or wrong, is in the sight.
  void TurnToShip(Aim aim) {
    app.Until([] { return !driver::Reachable("Row").empty() && driver::Read("WordPanel/Text"); },
              "the ships");
    const auto word = driver::Read("WordPanel/Text");
    const auto ship = ChoosePicture({app, aim}, driver::Target("Row/Ships/Choice*").FindAll(), word);
    // Ends at the height where it began, so the drag is purely sideways and as long as the ship's
    // distance from the sight.
    app.Drag(ship.point, Vec2{app.Find("Row/Sight").point.x, ship.point.y}, 1);
  }

  float ShipX(int number) { return app.Find("Row/Ships/Choice" + std::to_string(number)).point.x; }

  GameJourney app{{"space", 3, 3}};
};

TEST_F(SpaceGame, AShipLetGoAwayFromTheJailIsNoAnswer) {
  app.PassGuide(1);
  app.UntilReady("Ships/Choice1");
  const Vec2 home = app.Find("Ships/Choice1").point;
  app.Drag("Ships/Choice1", Vec2{960, 150});
  app.Wait(1.5);
  EXPECT_EQ(GameJourney::Hearts(), 6);
  // The ship may still be drifting a little, so its place is compared within 30 units.
  EXPECT_LT(Distance(app.Find("Ships/Choice1").point, home), 30) << "It floats back to its place.";
  EXPECT_EQ(driver::Reachable("Ships/Choice*").size(), 3) << "Touches come back.";
}

TEST_F(SpaceGame, AWrongShipFiresBackForTwoHeartsAndTheNextShipsCome) {
  app.PassGuide(2);
  TurnToShip(Aim::kWrong);
  app.Wait(1);
  EXPECT_EQ(GameJourney::Hearts(), 6) << "Not before it has come back and fired.";
  app.Until([] { return GameJourney::Hearts() < 6; }, "the shot back", 3);
  EXPECT_EQ(GameJourney::Hearts(), 4);
  app.Until([] { return !driver::Reachable("Row").empty(); }, "the next question");
  // The chosen ship was in the sight; a first ship more than 100 away shows that the row has
  // turned back.
  EXPECT_GT(std::abs(ShipX(1) - app.Find("Row/Sight").point.x), 100) << "The row is back at rest.";
}

TEST_F(SpaceGame, APressThatOnlyDismissesTheHintTurnsNoShip) {
  app.PassGuide(2);
  app.Until("Hint/Layer", 20);
  const float before = ShipX(1);
  // The same kind of drag as in TurnToShip. Its press is used up by the hint, so the ship's
  // position must stay exactly equal, not just close.
  app.Drag(app.Find("Row/Ships/Choice1").point, app.Find("Row/Sight").point, 1);
  app.Wait(2);
  EXPECT_FALSE(app.Shows("Hint/Layer"));
  EXPECT_EQ(ShipX(1), before);
  EXPECT_EQ(GameJourney::Hearts(), 6);
}

}  // namespace
}  // namespace lyrabee::test
