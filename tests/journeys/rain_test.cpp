// What is the rain game's own. All that it has in common with the other games is in game_*_test.cpp.

#include "driver/players/game_moves.h"
#include "journeys/game_journey.h"

namespace lyrabee::test {
namespace {

using driver::Aim;

// Plays the rain game by touch to pin down how it aims and shoots: a press that is held and then
// slid sideways aims, and letting go shoots. Each test gets a fresh app. The aiming tests first
// pass both guide pages of the word stage with OpenWordStage, then read the outcome from the
// sounds played and the hearts left.
constexpr Vec2 kFinger{1400, 900};

class RainGame : public testing::Test {
 protected:
  // Returns with the finger still down, so the caller decides when to Release; the shot, if there
  // is one, follows from that.
  void HoldAndSlide(float way) {
    app.Press(kFinger);
    app.Wait(0.4);
    app.Move(kFinger + Vec2{way, 0}, 0.1);
    app.Wait(0.1);
  }

  void OpenWordStage() {
    app.OpenAt(2);
    app.Until("Guide//Page1");
    app.Tap("Guide/Close");
    app.Until("Guide//Page2", 1);
    app.Tap("Guide/Close");
    app.Until("WordPoint/Word");
    app.Wait(1);
  }

  bool HasShot() const {
    return std::ranges::any_of(app.Sounds(), [](const auto& sound) { return sound.name == "03-02"; });
  }

  GameJourney app{{"rain", 2, 1}};
};

TEST_F(RainGame, ATapOnTheTitleStartsTheStageOnce) {
  app.Open();
  app.Wait(1);
  app.Tap(kFinger);
  EXPECT_FALSE(app.Shows("GameTitle"));
  app.Tap("Guide/Close");
  app.Wait(8);
  EXPECT_FALSE(app.Shows("Guide/Close"));
  EXPECT_EQ(std::ranges::count(app.Sounds(), "01", &driver::Sound::name), 1);
}

TEST_F(RainGame, ASecondTapDuringTheShotChangesNothing) {
  app.PassGuide(1);
  driver::Child child(app, Aim::kWrong);
  const std::string word = child.Listen("word:");
  app.UntilReady("Choice1");
  // Kept from before the first tap, so the second tap can aim at a bubble's old place while the
  // shot is under way.
  const auto bubbles = driver::Reachable("Choice*");
  app.Tap(ChoosePicture(child, bubbles, word));
  app.Tap(ChoosePicture({app, Aim::kRight}, bubbles, word));
  app.Wait(2);
  // One wrong answer takes two of the six hearts; the right picture tapped second neither helps
  // nor costs more.
  EXPECT_EQ(GameJourney::Hearts(), 4);
}

TEST_F(RainGame, AShortTapAndAWideSlideShootNothing) {
  OpenWordStage();
  app.Tap(kFinger);
  HoldAndSlide(320);
  app.Release();
  app.Wait(1);
  EXPECT_FALSE(HasShot());

  // One unit narrower than the slide above, and it shoots: the limit lies between 319 and 320.
  HoldAndSlide(319);
  app.Release();
  EXPECT_TRUE(HasShot());
}

TEST_F(RainGame, ATimeOutEndsTheAim) {
  OpenWordStage();
  HoldAndSlide(-200);
  ASSERT_TRUE(app.Shows("AimGuide"));
  app.Until([&] { return GameJourney::Hearts() < 6; }, "the time to run out", 65);
  EXPECT_FALSE(app.Shows("AimGuide"));
  // The finger comes up only after the time has run out, so this release belongs to no aim.
  app.Release();
  app.Wait(2.5);
  app.Tap(kFinger);
  EXPECT_FALSE(HasShot());
  EXPECT_EQ(GameJourney::Hearts(), 4);

  EXPECT_EQ(Play(app, Aim::kRight), driver::Result::kSuccess);
  EXPECT_EQ(app.SentPoints(), 5) << "The missed word came again, and there is no bonus.";
}

}  // namespace
}  // namespace lyrabee::test
