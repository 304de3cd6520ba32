/*
 * Tests the life of a singleton: made on first use on a node under the root, replaced after its
 * node is destroyed or the app restarts, and kept across scenes when a scene placed it first. The
 * count field tells a new instance from an old one.
 */
#include "core/account/singleton.h"

#include "core_support/core_fixture.h"
#include "engine/scenes.h"

namespace lyrabee::Container {

struct Counter : Singleton<Counter> {
  int count = 0;
};

namespace {

using SingletonTest = test::CoreFixture;

TEST_F(SingletonTest, IsMadeOnceOnANodeNamedAfterItsTypeAndAnewWhenDestroyed) {
  const int nodes = App::Root().ChildCount();
  Counter::Instance().count = 5;
  EXPECT_EQ(Counter::Instance().count, 5);
  EXPECT_EQ(Counter::Instance().GetNode().Name(), "Container.Counter");
  EXPECT_EQ(App::Root().ChildCount(), nodes + 1);

  // The old one's last hook runs after the new one has registered, and must not unregister it.
  Counter::Instance().GetNode().Destroy();
  // Reading 0 shows a new instance; its increment must still be there after the step.
  EXPECT_EQ(Counter::Instance().count++, 0);
  Step();
  EXPECT_EQ(Counter::Instance().count, 1);

  Restart();
  EXPECT_EQ(Counter::Instance().count, 0);
}

TEST_F(SingletonTest, TheFirstPlacedOutlivesItsSceneAndASecondDoesNot) {
  std::vector<Ref<Counter>> placed;
  Scenes::Define("Start", [&](Node& scene) { placed.push_back(scene.Add<Counter>("Placed")); });
  Scenes::Define("Empty", [](Node&) {});
  // Loading "Start" twice places a second Counter while the first is alive; "Empty" then shows
  // that the first needs no scene of its own.
  for (const char* name : {"Start", "Start", "Empty"}) {
    Scenes::Load(name);
    Step();
    EXPECT_EQ(&Counter::Instance(), placed.front().Get());
  }
  EXPECT_FALSE(placed.at(1));
}

}  // namespace
}  // namespace lyrabee::Container
