/*
 * Checks on which frame, and in which order, timed work runs: routines, tweens, delayed calls and
 * a body sliding through a trigger. Stamp adds the frame number to a diary line, so "inner@30"
 * states both what ran and when. Sixty steps make one second, which turns the durations into exact
 * frames. Most tests start several things on one actor, step on and compare the whole diary, so a
 * line that should not be there fails them as well.
 */
#include "engine/engine_fixture.h"
#include "engine/physics.h"
#include "engine/time.h"

namespace lyrabee::test {
namespace {

class Timing : public EngineFixture {
 protected:
  void Stamp(const std::string& what) { diary.push_back(what + "@" + std::to_string(Time::Frame())); }

  // Both arguments are taken by value because the coroutine outlives the call; a reference to a
  // temporary would dangle after the first wait.
  Routine CoStampAfter(std::string what, Wait wait) {
    co_await std::move(wait);
    Stamp(what);
  }
  Routine CoNested() {
    Stamp("begun");
    co_await CoStampAfter("inner", Seconds(0.5));
    co_await tween::MoveX(actor.GetNode(), 10, 0.5);
    Stamp("moved");
  }
  Routine CoEndOwner(std::function<void()> end) {
    co_await NextFrame();
    end();
    Stamp("ran on");
    co_await NextFrame();
    Stamp("never");
  }

  // Declared before node, which is initialised from it; members are set up in the order of
  // declaration.
  Component& actor = root.Add<Component>("actor");
  Node& node = actor.GetNode();
};

TEST_F(Timing, RoutinesRunAtOnceAndResumeOnTheExactFrame) {
  actor.StartRoutine(CoNested());
  EXPECT_EQ(Noted(), Lines{"begun@0"});
  actor.StartRoutine(CoStampAfter("end of frame", EndOfFrame()));
  actor.StartRoutine(CoStampAfter("zero", Seconds(0)));
  // As a float, 0.1 is slightly more than the double 0.1, yet the wait must still end on frame 6
  // and not slip to 7.
  actor.StartRoutine(CoStampAfter("float", Seconds(0.1F)));
  Step(61);
  // The end of a frame comes after its other work, so "zero" is first although it was started
  // later. The two half seconds of the nested routine end on frames 30 and 60.
  EXPECT_EQ(Noted(), (Lines{"zero@1", "end of frame@1", "float@6", "inner@30", "moved@60"}));
}

TEST_F(Timing, ARoutineThatEndsItsOwnOwnerRunsOnToItsNextWait) {
  // Hiding the owner ends its routines for good: showing it again at once does not bring them
  // back.
  const std::function<void(Component&)> ends[] = {
      [](Component& own) { own.StopAllRoutines(); },
      [](Component& own) { own.SetActive(false), own.SetActive(true); },
      [](Component& own) { own.GetNode().Destroy(); },
  };
  for (const auto& end : ends) {
    Component& own = root.Add<Component>("own");
    own.StartRoutine(CoEndOwner([&] { end(own); }));
    Step(3);
    // Only the start is compared, since the frame number grows from case to case: 1, 4, 7.
    EXPECT_THAT(Noted(), testing::ElementsAre(testing::StartsWith("ran on")));
  }
}

TEST_F(Timing, RoutinesStopByNameOrHandleAndNeverStartHidden) {
  actor.StartRoutine("a", CoStampAfter("a", NextFrame()));
  actor.StartRoutine("a", CoStampAfter("a", NextFrame()));
  actor.StartRoutine("b", CoStampAfter("b", NextFrame()));
  actor.StartRoutine(CoStampAfter("c", NextFrame())).Stop();
  actor.StopRoutine("a");
  // The routine is refused before its first line runs, or "begun@0" would stand in the diary.
  EXPECT_FALSE(root.Add<Component>("hidden").Hidden()->StartRoutine(CoNested()).IsRunning());
  Step();
  EXPECT_EQ(Noted(), Lines{"b@1"});
}

TEST_F(Timing, AtTimeScaleZeroOnlyFramesAndUnscaledTimePass) {
  Time::SetScale(0);
  actor.StartRoutine(CoStampAfter("seconds", Seconds(0.1)));
  actor.StartRoutine(CoStampAfter("unscaled", UnscaledSeconds(0.1)));
  actor.StartRoutine(CoStampAfter("frames", Frames(2)));
  tween::MoveX(node, 60, 1);
  tween::MoveY(node, 60, 1, {.unscaled = true});
  // Even a call with no delay stays pending while scaled time stands still.
  actor.After(0, [this] { Stamp("call"); });
  Step(30);
  EXPECT_EQ(Noted(), (Lines{"frames@2", "unscaled@6"}));
  EXPECT_LT(Distance(node.Position(), {0, 30}), 0.01);
}

TEST_F(Timing, ADelayedTweenReadsItsStartWhenItBeginsAndRunsWhileHidden) {
  node.SetActive(false);
  tween::MoveX(node, 100, 0.5);
  // Its start is read after the delay, when x is 100, so at frame 45 it is halfway back at 50.
  // Read when it was set, the start would be 0 and x would not move back from 100. The rotation is
  // then at 0.75 * 350 = 262.5, so it goes the long way round and not by -10.
  tween::MoveX(node, 0, 0.5, {.delay = 0.5, .then = Note("back")});
  tween::Rotate(node, 350, 1);
  Step(45);
  EXPECT_NEAR(node.X(), 50, 0.01);
  EXPECT_NEAR(node.Rotation(), 262.5, 0.01);
  Step(15);
  EXPECT_EQ(node.X(), 0);
  EXPECT_EQ(Noted(), Lines{"back"});
}

TEST_F(Timing, CallsRunByDueTimeAndThenInTheOrderSet) {
  // 0.016 seconds is just under one frame (about 0.0167), so this call falls into the same step as
  // the others but is due after them.
  tween::Call(0.016, Note("late"));
  tween::Call(0, Note("first"));
  tween::Call(0, Note("second"));
  // A move without duration or delay finishes inside the call, completion included, before any
  // step.
  tween::MoveX(node, 7, 0, {.then = Note("at once")});
  EXPECT_EQ(node.X(), 7);
  Step();
  EXPECT_EQ(Noted(), (Lines{"at once", "first", "second", "late"}));
}

TEST_F(Timing, CancellingRunsNoCompletionAndCancelAllSparesPopups) {
  Node& popup = root.Add("popups").AtDepth(layer::kPopups).Add("popup");
  Node& doomed = root.Add("doomed");
  const Tween by_handle = tween::MoveX(popup, 1, 0.1, {.then = Note("by handle")});
  tween::MoveY(popup, 1, 0.1, {.then = Note("popup")});
  tween::MoveX(node, 1, 0.1, {.then = Note("by all")});
  by_handle.Cancel();
  tween::CancelAll();
  tween::MoveX(doomed, 1, 0.1, {.then = Note("by death")});
  doomed.Destroy();
  // Due in the same frame as the move set after it, this call runs first and must still keep that
  // move's completion from running.
  tween::Call(0.1, {&owner, [this] { tween::Cancel(node); }});
  tween::MoveX(node, 1, 0.1, {.then = Note("by a completion of the same frame")});
  Step(10);
  by_handle.Cancel();
  EXPECT_EQ(Noted(), Lines{"popup"});
}

TEST_F(Timing, PingPongComesBackAndPausingHolds) {
  const Tween swing = tween::MoveX(node, 60, 1, {.passes = 2, .ping_pong = true});
  // Sixty frames go out to 60 and ten come back, which leaves x at 50. The hundred paused frames
  // count for nothing, and fifty more end the second pass at 0.
  Step(70);
  swing.SetPaused(true);
  Step(100);
  EXPECT_NEAR(node.X(), 50, 0.01);
  swing.SetPaused(false);
  Step(50);
  EXPECT_EQ(node.X(), 0);
  EXPECT_FALSE(swing.IsRunning());
}

TEST(Eases, HaveTheirStandardShapes) {
  const std::pair<Ease, float> at_a_quarter[] = {{Ease::kOutSine, 0.3827},  {Ease::kInOutQuad, 0.125},
                                                 {Ease::kOutCubic, 0.5781}, {Ease::kOutExpo, 0.8232},
                                                 {Ease::kInBack, -0.0641},  {Ease::kOutBack, 0.8174},
                                                 {Ease::kInCirc, 0.0318},   {Ease::kOutBounce, 0.4727},
                                                 {Ease::kInQuart, 0.0039},  {Ease::kOutElastic, 0.9116}};
  for (const auto& [ease, value] : at_a_quarter)
    EXPECT_NEAR(Eased(ease, 0.25), value, 1e-3) << static_cast<int>(ease);
}

TEST_F(Timing, ASlidingBodyEntersStaysInAndLeavesATrigger) {
  const auto note = [this](const char* what) {
    return Action<Node&>{&owner, [this, what](Node& other) { diary.push_back(what + other.Name()); }};
  };
  root.Add<BoxTrigger>("gate").At(150, 0).Sized(20, 20);
  node.SetSize({10, 10});
  node.Attach<BoxTrigger>({.on_enter = note("enter "), .on_stay = note("stay "), .on_leave = note("leave ")});
  node.Attach<SlidingBody>({.drag = 1.5}).AddForce({50, 0});
  Step(600);
  // "stay" is written for frame after frame of contact; folding equal neighbours leaves one line
  // for each phase and keeps their order.
  diary.erase(std::unique(diary.begin(), diary.end()), diary.end());
  EXPECT_EQ(diary, (Lines{"enter gate", "stay gate", "leave gate"}));
  EXPECT_NEAR(node.X(), kWorldUnit / 1.5, 1);  // One unit a second, worn away by the drag.
}

}  // namespace
}  // namespace lyrabee::test
