/*
 * Drives widgets through the fixture with taps, drags and counted steps, then compares the state
 * of their nodes with fixed numbers. Many expectations depend on the number of steps, so a change
 * to a widget's speed or easing shows up here as a different number.
 */
#include "engine/engine_fixture.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/gesture_widgets.h"
#include "shell/widgets/list_widgets.h"
#include "shell/widgets/motion_widgets.h"
#include "shell/widgets/tooltip.h"

namespace lyrabee::test {
namespace {

using Widgets = EngineFixture;

TEST_F(Widgets, PoolUsesItsRowsAgainInOrder) {
  int built = 0;
  auto pool = root.Add<UIItemPool>("List", [&built](Node&) { ++built; });
  const Node* first = &pool->GetItem();
  const Node* second = &pool->GetItem();
  pool->HideAll();
  EXPECT_EQ(&pool->GetItem(), first);
  EXPECT_TRUE(first->IsActive() && !second->IsActive());
  // This call takes the second row again, and only the next one has to build a third.
  pool->GetItem();
  pool->GetItem();
  EXPECT_EQ(built, 3);
}

TEST_F(Widgets, TabsStartOnTheFirstAndFollowTaps) {
  auto tabs = root.Add("Tabs");
  const std::array pages{root.Add("First"), root.Add("Second")};
  for (float x = 0; const auto& page : pages) {
    // `std::exchange` hands out the old x, so the buttons stand at 0 and 200, and the tap at 200
    // hits the second.
    auto button = tabs.Add<Button>("Tab").Sized(100, 100).At(std::exchange(x, 200), 0);
    button.Attach<UITabObject>({button, page});
  }
  auto& control = tabs.Attach<UITabControl>({tabs});
  EXPECT_TRUE(pages[0]->IsActive() && !pages[1]->IsActive());
  Tap({200, 0});
  EXPECT_TRUE(!pages[0]->IsActive() && pages[1]->IsActive());
  // The button of the open tab is the disabled one.
  EXPECT_TRUE(control.arTabs[0]->btnTabMenu->IsEnabled() && !control.arTabs[1]->btnTabMenu->IsEnabled());
}

TEST_F(Widgets, TooltipStartsOverOnASecondTargetAndThenGoesHome) {
  auto tooltip = root.Add<UITooltipObject>("Tooltip").Hidden();
  auto words = tooltip.Add<Label>("Words", "", TextStyle{});
  auto second = root.Add("Second").At(300, 0);
  tooltip->Show(root.Add("First"), "one");
  Step(100);
  tooltip->Show(second, "two");
  // This is 210 steps after the first `Show`, yet the tooltip is still up; 35 steps later, 145
  // after the second `Show`, it is gone. A countdown left over from the first would have closed it
  // by now.
  Step(110);
  EXPECT_EQ(words->Text(), "two");
  EXPECT_EQ(tooltip.GetNode().WorldPosition(), Vec2(300, 0));
  EXPECT_EQ(tooltip.GetNode().Scale(), Vec2(1, 1));
  Step(35);
  EXPECT_FALSE(tooltip->IsShown());
  EXPECT_EQ(tooltip.GetNode().Parent(), &root);
}

TEST_F(Widgets, InputMakesRoomForTheKeyboardOnlyWhileActive) {
  auto input = root.Add<UIKeybordPosition>("Input", {.Default_Y = 0, .Keybord_Y = 100});
  machine.device.keyboard_visible = true;
  Step(2);
  EXPECT_EQ(input.GetNode().Y(), 0);
  input->IsActive = true;
  Step(2);
  // Fits covering three tenths of the remaining way in each step: 30, then 30 + 0.3 * 70 = 51.
  EXPECT_NEAR(input.GetNode().Y(), 51, 0.01);
}

TEST_F(Widgets, WheelFollowsTheFingerAndRunsOnAfterAFlick) {
  auto wheel = root.Add("Wheel");
  root.Add<UIRoundScroll>("Touch", {.trItems = wheel}).Sized(1000, 1000);
  Press({108, -108});
  MoveTo({108, 0});
  MoveTo({108, 108});  // A tenth of the screen's height.
  // Seen from the origin, the finger went from -45 to 45 degrees.
  EXPECT_NEAR(wheel->Rotation(), 90, 0.01);
  Release({108, 108});
  Step(10);
  EXPECT_NEAR(wheel->Rotation(), 90 + 9 + 1.35, 0.01);
}

TEST_F(Widgets, PinchAddsToTheScaleWithinItsLimits) {
  auto item = root.Add<UIDragAndScale>("Item");
  // The rows build on each other, as each pinch adds ratio - 1: 1 + 1 = 2, then 0.005 is too
  // little to count, 2 + 3 stops at 3, and three pinches of -1 give 2, 1 and the lower limit 0.1.
  for (const auto& [ratio, scale] :
       {std::pair{2.0F, 2.0F}, {1.005F, 2.0F}, {4.0F, 3.0F}, {0.0F, 2.0F}, {0.0F, 1.0F}, {0.0F, 0.1F}}) {
    item->Pinch(ratio);
    EXPECT_FLOAT_EQ(item.GetNode().Scale().y, scale) << ratio;
  }
}

TEST_F(Widgets, ShortAnimationFinishesOnceUnlessItIsStopped) {
  auto picture = root.Add<Picture>("Frames");
  auto& frames = picture.Attach<UISpriteAniMaxFrame>(
      {.NamePrefix = "activities/word_recognition/ring-fail", .StartIndex = 1, .IsLoop = false});
  frames.Play(Note("finished"));
  Step(120);
  EXPECT_EQ(Noted(), Lines{"finished"});
  frames.Play(Note("finished"));
  // `Stop` also drops the callback, so nothing more is noted.
  frames.Stop();
  Step(120);
  EXPECT_EQ(Noted(), Lines{});
}

TEST_F(Widgets, SceneryStaysNearItsPlace) {
  auto cloud = root.Add<MoveCloude>("Cloud", {.isRight = true});
  auto tilted = root.Add<GyroscopeMoveObject>("Tilted", {.radius = 10});
  auto row = root.Add<UICenterOnScale>("Row", {.trCenter = root});
  auto half_way = row.Add("Near").At(kWorldUnit / 2, 0);
  auto beyond = row.Add("Far").At(0, 2 * kWorldUnit);
  machine.device.rotation_rate = {0, 3};
  Step(600);
  EXPECT_NEAR(cloud.GetNode().X(), 100, 1);
  Step(600);
  EXPECT_NEAR(cloud.GetNode().X(), 0, 1);
  EXPECT_NEAR(tilted.GetNode().X(), 9.6, 0.01);
  // Fits a scale that loses 0.2 over one world unit and then stays at 0.8. "Far" is away in y
  // alone, so height counts as well.
  EXPECT_FLOAT_EQ(half_way->Scale().x, 0.9F);
  EXPECT_FLOAT_EQ(beyond->Scale().x, 0.8F);
}

}  // namespace
}  // namespace lyrabee::test
