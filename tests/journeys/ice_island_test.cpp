// What is the ice island's own. All that it has in common with the other games is in game_*_test.cpp.

#include <array>

#include "engine/scenes.h"
#include "games/ice_island/word_stage.h"
#include "journeys/game_journey.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::test {
namespace {

// From 0.2 to 0.6 the push is 100 times the swipe: 0.4 gives 40. A short swipe of 0.1 also gives
// 40, more than 0.2 does, and the longest give -60 to the left but 70 to the right.
TEST(IceIslandSwipe, PushesInProportionOnlyBetweenShortAndLong) {
  const std::pair<float, float> cases[] = {{0, 0},    {-0.1, -30}, {0.1, 40}, {-0.2, -20}, {0.2, 20},
                                           {0.4, 40}, {-0.6, -60}, {0.6, 60}, {-1, -60},   {1, 70}};
  for (const auto& [swipe, push] : cases) EXPECT_NEAR(IceLand::PushOfSwipe(swipe), push, 0.01) << swipe;
}

class IceIsland : public testing::Test {
 protected:
  static int Hearts() { return Container::CommonUI::Instance().GetCurHeart(); }
  float SkaterX() const { return app.Find("Skater/Penguin").rect.Centre().x; }

  void StartSkating() {
    app.OpenAt(2);
    app.Until("Guide//Page1");
    app.Tap("Guide/Close");
    // The second page has to show within a second, and is awaited so that the next tap closes it
    // and not the first.
    app.Until("Guide//Page2", 1);
    app.Tap("Guide/Close");
    app.Until("Floes/Choice1");
  }

  GameJourney app{{"ice_island", 2, 3}};
};

// Each seed needs an app of its own, so this does without the fixture. GoogleTest does not let
// TEST and TEST_F share a suite, hence the other suite name.
TEST(IceIslandFloes, NeverDriftOverOneAnother) {
  // Seeds whose floes used to meet.
  for (const std::uint64_t seed : {2, 3, 5, 7}) {
    GameJourney app{{"ice_island", 2, 3}, {.seed = seed}};
    app.PassGuide(1);
    app.Until("Floes/Choice1");
    // Through two questions that the child lets pass: the floes come nearer, float about and go.
    int overlaps = 0;
    // 120 samples a quarter of a second apart cover 30 seconds. The wait is in the loop header, so
    // time also passes when a sample is skipped for want of floes.
    for (int sample = 0; sample < 120; ++sample, app.Wait(0.25)) {
      if (!app.Shows("Floes/Choice3")) continue;
      const std::array floes = {app.Find("Floes/Choice1").rect, app.Find("Floes/Choice2").rect,
                                app.Find("Floes/Choice3").rect};
      // Each pair that meets adds 1, so one sample can add up to 3.
      overlaps += floes[0].Overlaps(floes[1]) + floes[0].Overlaps(floes[2]) + floes[1].Overlaps(floes[2]);
    }
    EXPECT_EQ(overlaps, 0) << "seed " << seed;
  }
}

TEST_F(IceIsland, TheSharpIceStopsTheSkaterAndCostsOneMiss) {
  StartSkating();
  const float home = SkaterX();
  for (int swipe = 0; swipe < 4; ++swipe) {
    app.Drag(Vec2{600, 700}, Vec2{1200, 700}, 0.1);
    app.Wait(0.5);
  }
  EXPECT_EQ(Hearts(), 4);
  EXPECT_LT(SkaterX(), home + 800);
  // The old floes must go first, or the next wait would be met by them at once. The hearts are
  // read again afterwards to show that the four swipes cost a single miss.
  app.UntilGone("Floes/Choice1");
  app.Until("Floes/Choice1");
  EXPECT_NEAR(SkaterX(), home, 5);
  EXPECT_EQ(Hearts(), 4);
}

TEST_F(IceIsland, FloesThatPassUntouchedAreAMiss) {
  StartSkating();
  const double start = app.Time();
  for (const char* floe : {"Choice1", "Choice2", "Choice3"}) {
    // Moves the floes aside in the scene itself, so that the skater, who is never swiped, touches
    // none.
    Scenes::ActiveRoot().Find("Stage2/Floes")->Find(floe)->SetX(600);
  }
  app.Until([] { return Hearts() < 6; }, "the miss");
  EXPECT_NEAR(app.Time() - start, 13.1, 0.2);
  app.Wait(5);
  // Still 4 after five more seconds: the three floes that passed count as one miss, not three.
  EXPECT_EQ(Hearts(), 4);
  EXPECT_TRUE(app.Shows("Floes/Choice1"));
}

}  // namespace
}  // namespace lyrabee::test
