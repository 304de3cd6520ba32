/*
 * Checks that a replay runs its restart action once behind a dark cover, and that changing the
 * stage hides the one shown before.
 */
#include "core_support/core_fixture.h"
#include "games/stage_template/stage_manager.h"

namespace lyrabee::test {
namespace {

class StageSwitching : public CoreFixture {
 protected:
  Node& root = App::Root();
  StageRoots stages = {root.Add("One").Hidden(), root.Add("Two").Hidden(), root.Add("Three").Hidden()};
};

TEST_F(StageSwitching, TheFadeRestartsOnceWhileTheScreenIsBlack) {
  Node& cover = root.Add("Fade").Faded(0);
  std::vector<float> restarts;
  root.Attach<StageManager>({stages, cover}).RePlayGame(Do([&] { restarts.push_back(cover.Alpha()); }));
  Wait(2.5);
  EXPECT_EQ(cover.Alpha(), 1);
  EXPECT_TRUE(restarts.empty());
  // After 2.5 seconds the cover is opaque and the action has not run; 1.4 seconds later it has run
  // and the cover is clear again.
  Wait(1.4);
  EXPECT_EQ(cover.Alpha(), 0);
  // One entry means one restart, and its value is the cover's alpha at that moment.
  EXPECT_THAT(restarts, testing::ElementsAre(testing::Gt(0.9)));
}

TEST_F(StageSwitching, ThePlainSwitcherHidesWhatItShowedBefore) {
  auto& switcher = root.Attach<StageSceneManager>(stages);
  switcher.ChangeStage(2);
  switcher.ChangeStage(1);
  EXPECT_TRUE(stages[1]->IsShown());
  EXPECT_FALSE(stages[2]->IsShown());
}

}  // namespace
}  // namespace lyrabee::test
