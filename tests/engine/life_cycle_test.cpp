/*
 * Drives components through their lives and checks the order in which their hooks run, read from a
 * diary of lines. A probe writes a line as a hook runs, and a test may plant a step in that hook
 * to hide, destroy or move nodes from within. Tests alternate Step, which runs frames, with Noted,
 * which hands over the lines gathered since it was last called, so an expectation covers one
 * stretch of time. Others check scene changes, state shared within a scene and answers from
 * background work, and the last builds two apps in turn on one machine.
 */
#include "engine/background.h"
#include "engine/engine_fixture.h"
#include "engine/scenes.h"
#include "engine/time.h"

namespace lyrabee::test {
namespace {

/// Writes its hooks into the diary, and may do something in one of them.
class Probe : public Component {
 public:
  explicit Probe(Lines& diary) : diary_(diary) {}

  // Keyed by hook name, such as "start"; the step runs after the hook's own line is written.
  std::map<std::string, std::function<void()>> in;

 private:
  void Hook(const std::string& hook) {
    // Updates come every frame, so they are written down only when a test has planted a step
    // there; otherwise Step(2) would add lines that no list expects.
    if (hook != "update" || in.contains(hook)) diary_.push_back(GetNode().Name() + " " + hook);
    if (in.contains(hook)) in[hook]();
  }
  void OnWake() override { Hook("wake"); }
  void OnEnable() override { Hook("enable"); }
  void OnStart() override { Hook("start"); }
  void OnUpdate() override { Hook("update"); }
  void OnDisable() override { Hook("disable"); }
  void OnDestroy() override { Hook("destroy"); }

  Lines& diary_;
};

/// What the counters of one scene share.
struct Tally {
  int shown = 0;
};

/// Counts itself into the scene's tally, and notes in its last hook what the tally came to.
class Counter : public Component {
 public:
  explicit Counter(Lines& diary) : diary_(diary) {}

 private:
  void OnEnable() override { ++Scenes::Local<Tally>().shown; }
  void OnDestroy() override { diary_.push_back(std::to_string(Scenes::Local<Tally>().shown)); }

  Lines& diary_;
};

using LifeCycle = EngineFixture;

TEST_F(LifeCycle, AllWakesPrecedeAllEnablesAndStartWaitsUntilShown) {
  auto group = root.Add("group").Hidden();
  auto a = group.Add<Probe>("a", diary);
  a.Add<Probe>("b", diary);
  Step();
  EXPECT_EQ(Noted(), Lines{});

  group->SetActive(true);
  // Showing a shown node again runs no hook, so each line appears once below.
  group->SetActive(true);
  EXPECT_EQ(Noted(), (Lines{"a wake", "b wake", "a enable", "b enable"}));
  // Hidden before a frame has passed, the probes have not started yet; start comes after the
  // second enable, and wake is not repeated.
  group->SetActive(false);
  Step();
  group->SetActive(true);
  Step(2);
  EXPECT_EQ(Noted(), (Lines{"a disable", "b disable", "a enable", "b enable", "a start", "b start"}));
}

TEST_F(LifeCycle, ANodeMayHideItselfInAnyHook) {
  // Each list stops where the hiding cut it off. Hidden in wake, a node is never enabled and so
  // gets no disable; hidden in its first update, it gets no second one although three frames run.
  const std::pair<const char*, Lines> cases[] = {
      {"wake", {"a wake"}},
      {"enable", {"a wake", "a enable", "a disable"}},
      {"start", {"a wake", "a enable", "a start", "a disable"}},
      {"update", {"a wake", "a enable", "a start", "a update", "a disable"}},
  };
  for (const auto& [hook, expected] : cases) {
    root.Spawn("a", [&, hook = hook](Node& node) {
      node.Attach<Probe>(diary).in[hook] = [&node] { node.SetActive(false); };
    });
    Step(3);
    EXPECT_EQ(Noted(), expected) << hook;
  }
}

TEST_F(LifeCycle, ADestroyedNodeLeavesAtOnceAndItsLastHooksStillReachItsChildren) {
  auto parent = root.Add<Probe>("parent", diary);
  const Ref<Probe> child = parent.Add<Probe>("child", diary);
  parent->in["destroy"] = [&] { EXPECT_TRUE(child); };
  // The child owns this callback, so it must fall silent as soon as the parent is destroyed, even
  // before the last hooks have run.
  const Action<> late = Note(*child, "late");
  Step();
  Noted();

  parent.GetNode().Destroy();
  parent.GetNode().Destroy();
  late();
  EXPECT_EQ(root.ChildCount(), 0);
  EXPECT_EQ(Noted(), Lines{});
  Step();
  late();
  EXPECT_EQ(Noted(), (Lines{"parent disable", "child disable", "parent destroy", "child destroy"}));
  EXPECT_FALSE(child);
}

TEST_F(LifeCycle, ALastHookCanHandABorrowedNodeBack) {
  auto tutorial = root.Add<Probe>("tutorial", diary);
  const Ref<Probe> borrowed = tutorial.Add<Probe>("borrowed", diary);
  // The parent's disable hook runs before anything is destroyed, which is the last chance to move
  // a child out of the doomed tree.
  tutorial->in["disable"] = [&] { borrowed->GetNode().SetParent(root); };
  tutorial.GetNode().Destroy();
  Step(2);
  ASSERT_TRUE(borrowed.IsAlive());
  EXPECT_TRUE(borrowed->IsShown());
  EXPECT_THAT(diary, testing::Not(testing::Contains("borrowed destroy")));
}

TEST_F(LifeCycle, ReparentingKeepsThePoseOnScreen) {
  auto from = root.Add("from").At(100, 50).Rotated(30).Scaled(2);
  auto to = root.Add("to").At(-300, 10).Rotated(-75).Scaled(0.5).Mirrored();
  auto node = from.Add("node").At(40, -20).Rotated(10).Scaled(1.5, 0.5);
  // A point off the node's origin also shows errors in rotation, scale and mirroring, which the
  // origin alone would hide.
  const Vec2 corner = node->ToWorld({30, 70});
  node->SetParent(to);
  EXPECT_LT(Distance(node->ToWorld({30, 70}), corner), 0.01);
}

TEST_F(LifeCycle, ScenesChangeBetweenFramesInTheOrderAskedAndSpareServices) {
  for (const char* name : {"one", "two"})
    Scenes::Define(name, [this](Node& scene) { scene.Attach<Probe>(diary); });
  const Ref<Node> service = root.Add("service");
  Scenes::Load("one");
  // Both loads wait for the next frame. Scene "one" is then built and torn down within that single
  // step, so it never reaches start.
  Scenes::Load("two");
  EXPECT_EQ(Noted(), Lines{});
  Step();
  EXPECT_EQ(Noted(), (Lines{"one wake", "one enable", "one disable", "one destroy", "two wake", "two enable",
                            "two start"}));
  EXPECT_EQ(Scenes::ActiveName(), "two");
  EXPECT_TRUE(service);
}

TEST_F(LifeCycle, WhatAScenesObjectsShareIsFreshInTheNextScene) {
  Scenes::Define("ships", [this](Node& scene) {
    scene.Add<Counter>("one", diary);
    scene.Add<Counter>("two", diary);
  });
  Scenes::Load("ships");
  Step();
  // A tally carried over from the first scene would make the last check read 4, and one dropped
  // too early would spoil the "2" lines of the old counters.
  EXPECT_EQ(Scenes::Local<Tally>().shown, 2);
  Scenes::Load("ships");
  Step();
  EXPECT_EQ(Noted(), (Lines{"2", "2"})) << "The last hooks of a scene still see what it shared.";
  EXPECT_EQ(Scenes::Local<Tally>().shown, 2);
}

TEST_F(LifeCycle, BackgroundWorkAnswersOnALaterFrameUnlessItsOwnerIsGone) {
  Node& doomed = root.Add("doomed");
  RunInBackground([] {}, Note("kept"));
  RunInBackground([] {}, Note(doomed, "dropped"));
  doomed.Destroy();
  EXPECT_EQ(Noted(), Lines{});
  Step();
  EXPECT_EQ(Noted(), Lines{"kept"});
}

TEST(TwoApps, ShareNothing) {
  platform::SimulatedMachine machine;
  // Anything kept outside the app would show in the second run as a time scale of 0, one child
  // under the root or a tally of 1.
  for (int run = 0; run < 2; ++run) {
    App app(machine);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(App::Root().ChildCount(), 0);
    EXPECT_EQ(Scenes::Local<Tally>().shown, 0);
    Time::SetScale(0);
    App::Root().Add("service");
    ++Scenes::Local<Tally>().shown;
  }
}

static_assert(!std::is_constructible_v<Action<>, std::function<void()>>, "a callback needs an owner");

}  // namespace
}  // namespace lyrabee::test
