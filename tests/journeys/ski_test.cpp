// What is the ski-jump game's own. All that it has in common with the other games is in game_*_test.cpp.

#include "driver/players/ski.h"

#include "driver/players/game_moves.h"
#include "journeys/lesson_on_device.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::test {
namespace {

using driver::Target;
using namespace driver::ski;

// Plays the ski-jump game's three stages: skiers dragged to pictures, a run steered past traps and
// through gates, and sentences sorted from tiles. PassGuide opens a stage and taps its guide away;
// the sentence tests go through BeginWithSentences, which has to change the lesson before the
// stage opens. Submit then answers one sentence at a time. The tests judge the outcome by the
// skier's state and the hearts, of which there are six at the start.
class SkiGame : public testing::Test {
 protected:
  void PassGuide(int stage) {
    app.OpenAt(stage);
    app.Until("Guide/Close");
    app.Tap(Vec2{960, 540});
  }

  void BeginWithSentences(const std::vector<std::string>& slices) {
    LessonOnDevice(app).SetSentences(slices);
    PassGuide(3);
  }

  void Submit(const std::vector<std::string>& order) {
    app.UntilReady("example/Done");
    SortTiles(app, order);
    app.Tap("example/Done");
    // Without this wait, the next Submit could take the old button for that of the next sentence.
    app.UntilGone("example/Done");
  }

  // Returns the steering point that has no trap, once the handle can be moved as well.
  int UntilFreePoint() {
    app.Until([] { return FreePoint() && !driver::Reachable("Handle").empty(); }, "the traps");
    return *FreePoint();
  }

  static int Hearts() { return Container::CommonUI::Instance().GetCurHeart(); }

  GameJourney app{{"ski", 2, 2}};
};

TEST_F(SkiGame, ALanesSkierJumpsOnlyFromItsOwnPicture) {
  PassGuide(1);
  app.UntilReady("objBox_1");
  app.Drag("objBox_1", "Choice2");
  // Let go 115 above its own picture the skier stays, at 100 it jumps, so the reach ends between
  // the two.
  app.Drag("objBox_1", app.Find("Choice1").point - Vec2{0, 115});
  EXPECT_FALSE(app.Shows("player/Jumping"));
  app.Drag("objBox_1", app.Find("Choice1").point - Vec2{0, 100});
  EXPECT_TRUE(app.Find("player/Jumping").state.starts_with("skiJump_line_1_"));
  EXPECT_TRUE(driver::Reachable("objBox_*").empty());
}

TEST_F(SkiGame, EverySteeringPointLeadsThroughOneGate) {
  // Five steering points share three gates: points 0 and 1 lead through gate 1, point 2 through
  // gate 2, points 3 and 4 through gate 3.
  const int gate_of_point[] = {1, 1, 2, 3, 3};
  for (int point = 0; point < 5; ++point) {
    SCOPED_TRACE(point);
    PassGuide(2);
    // Avoids the traps first, so that hearts lost later can only come from the gate.
    SteerTo(app, UntilFreePoint());
    app.Until("Stage2/board");
    SteerTo(app, point);
    // The drag has already used part of the 7.5 seconds since the board appeared. The gate is read
    // while the skier is still moving, one second before the result is checked.
    app.Wait(7.5 - driver::Driver::kDragSeconds);
    ASSERT_TRUE(app.Shows("player//move"));
    const auto gate = app.Find("front_" + std::to_string(gate_of_point[point]));
    const bool right = driver::WordPictured(gate) == driver::Read("Stage2/board");
    app.Wait(1);
    EXPECT_TRUE(app.Shows(right ? "player//complete" : "player//fail"));
    EXPECT_EQ(Hearts(), right ? 6 : 4);
  }
}

TEST_F(SkiGame, ATrapHitsOnceAndTheGatesComeNext) {
  for (int point = 0; point < 5; ++point) {
    SCOPED_TRACE(point);
    PassGuide(2);
    const bool safe = UntilFreePoint() == point;
    SteerTo(app, point);
    app.Until("Stage2/board");
    // A hit costs two hearts, once. The gates follow either way, with the traps gone and the
    // handle free again.
    EXPECT_EQ(Hearts(), safe ? 6 : 4);
    EXPECT_FALSE(app.Shows("trapPoint/lane_*"));
    EXPECT_FALSE(driver::Reachable("Handle").empty());
  }
}

TEST_F(SkiGame, EqualTilesCountInEitherPlaceAndManySentencesShareTheLines) {
  BeginWithSentences(std::vector<std::string>(6, "go/go/go/on"));
  // The three equal tiles cannot be told apart, so any of them must count in any of the first
  // three places.
  for (int i = 0; i < 6; ++i) Submit({"go", "go", "go", "on"});
  app.Until("Result//SuccessFace");
  EXPECT_EQ(app.SentPoints(), 12);
}

TEST_F(SkiGame, ASentenceMissedTwiceWaitsForTheOthers) {
  BeginWithSentences({"a/b", "a/b/c"});
  std::vector<std::size_t> asked;
  for (int i = 0; i < 3; ++i) {
    app.UntilReady("example/Done");
    // The number of tiles tells the two sentences apart. "b" alone is wrong for both, so the first
    // sentence comes twice, then the other, and three misses take three hearts.
    asked.push_back(Target("grid/Piece*").FindAll().size());
    Submit({"b"});
  }
  EXPECT_EQ(asked[1], asked[0]);
  EXPECT_NE(asked[2], asked[0]);
  EXPECT_EQ(Hearts(), 3);
}

TEST_F(SkiGame, ListeningAfterTheLastAnswerDoesNothing) {
  BeginWithSentences({"go"});
  app.UntilReady("Stage3/Listen");
  app.Tap("Stage3/Listen");
  Submit({"go"});
  app.Until("player/correct");
  ASSERT_TRUE(app.Find("Stage3/Listen").pressable) << "The end of its sound has switched it on again.";
  // Clears the earlier sounds, so that only what this late tap starts is looked at.
  app.TakeSounds();
  app.Tap("Stage3/Listen");
  for (const auto& sound : app.TakeSounds()) EXPECT_FALSE(sound.name.starts_with("sentence:"));
  app.Until("Result//SuccessFace");
}

}  // namespace
}  // namespace lyrabee::test
