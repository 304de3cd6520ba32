/*
 * Steps a simulated app frame by frame to see when a shaking node moves, stops and returns, and
 * checks shuffled lists by their contents. No test relies on a particular offset or order.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/app.h"
#include "engine/time.h"
#include "platform/simulated_machine.h"
#include "shell/overlay/shake.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee {
namespace {

class ShakeAndShuffle : public testing::Test {
 protected:
  platform::SimulatedMachine machine;
  App app{machine};
};

// The 18 moving frames fit 0.3 seconds at 60 steps a second. The step at time scale 0 does not
// count towards them, so the shake still ends on the 19th scaled step.
TEST_F(ShakeAndShuffle, AShakeStaysWithinItsPowerRestsWithTheGameAndEndsWhereItBegan) {
  constexpr Vec2 kRest{100, 50};
  Shake& shake = App::Root().Add<Shake>("Card").At(kRest);
  Node& card = shake.GetNode();
  shake.Shaking(0.3F, 40);
  for (int frame = 0; frame < 18; ++frame) {
    const Vec2 before = card.Position();
    app.Step();
    EXPECT_NE(card.Position(), before);
    EXPECT_LE(Distance(card.Position(), kRest), 40);
    if (frame != 9) continue;
    const Vec2 frozen = card.Position();
    Time::SetScale(0);
    app.Step();
    EXPECT_EQ(card.Position(), frozen);
    Time::SetScale(1);
  }
  app.Step();
  EXPECT_EQ(card.Position(), kRest);
}

// The node is placed at (110, 60), (120, 70) and (130, 80). The last round catches a rest position
// left over from the shake, which would put the node back at (120, 70).
TEST_F(ShakeAndShuffle, HidingPutsBackOnlyANodeThatIsShaking) {
  Shake& shake = App::Root().Add<Shake>("Card").At(100, 50);
  for (const bool shaking : {false, true, false}) {
    const Vec2 place = shake.GetNode().Position() + Vec2{10, 10};
    shake.GetNode().SetPosition(place);
    if (shaking) shake.Shaking(1, 40);
    app.Step();
    shake.SetActive(false);
    EXPECT_EQ(shake.GetNode().Position(), place);
    shake.SetActive(true);
  }
}

TEST_F(ShakeAndShuffle, ShufflesKeepEveryElementAndTheCycleMovesThemAll) {
  for (int size = 0; size < 8; ++size) {
    std::vector<int> ordered(size);
    std::iota(ordered.begin(), ordered.end(), 0);
    std::vector<int> swapped = ordered;
    std::vector<int> cycled = ordered;
    ShuffleUtill::ShuffleList(swapped);
    ShuffleUtill::ShuffleArrayType2(cycled);
    EXPECT_TRUE(std::ranges::is_permutation(swapped, ordered) &&
                std::ranges::is_permutation(cycled, ordered));
    // Values start out equal to their index, so a match is an element that stayed. A single
    // element has nowhere to go.
    for (int i = 0; size > 1 && i < size; ++i) EXPECT_NE(cycled[i], i);
  }
}

}  // namespace
}  // namespace lyrabee
