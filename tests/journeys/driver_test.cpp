/*
 * Runs the driver against small scenes whose right answers are known, since they are built here.
 * Open swaps such a scene in once the app has started, and AddKey fills it with keys that note or
 * act on their clicks. Most tests then send text commands through RunCommand and compare the JSON
 * answer with what really happened in the scene. The rest cover the clock across a restart, the
 * developers' keys, and a Player that answers by ear.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "driver/commands.h"
#include "driver/player.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "engine/widgets/label.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"

// The driver itself, on small scenes of its own: every other journey trusts what it reports.

namespace lyrabee::test {
namespace {

using namespace driver;

Placed<Pressable> AddKey(Node& parent, const std::string& name, std::function<void()> clicked) {
  auto key = parent.Add<Pressable>(name, {.on_click = {&parent, std::move(clicked)}});
  key->GetNode().SetSize({200, 100});
  return key;
}

// The app's own first scene must have finished loading, or it could still replace the one loaded
// here.
void Open(Driver& app, const std::string& scene, Template build) {
  app.Until([] { return !Scenes::IsLoading(); }, "the app to start");
  Scenes::Define(scene, std::move(build));
  Scenes::Load(scene);
  app.Step();
}

TEST(Driver, PressesOnlyWhatAFingerCouldReach) {
  Journey app;
  std::string clicks;
  Open(app, "Keys", [&](Node& root) {
    const auto key = [&](Node& parent, const std::string& name) {
      // The name is copied into the click handler, because the parameter is gone by the time a key
      // is pressed.
      return AddKey(parent, name, [&clicks, name] { clicks += name + ";"; });
    };
    Node& free = key(root, "Free").At(-600, 300);
    free.Add<Label>("Caption", {.text = "Go \"on\""});
    key(root, "Covered");
    key(root, "Half").At(200, 0);
    // Added after Covered and Half, so it lies over them. It reaches 220 to each side of the
    // middle: Covered, 100 to each side, is hidden whole, while Half, from 100 to 300, keeps a
    // strip of 80 that can be pressed although its centre cannot.
    key(root, "Cover")->GetNode().SetSize({440, 300});
    key(root, "Away").At(1200, 0);
    key(root, "Hidden").At(600, 300).Hidden();
    Node& panel = root.Add<ClipPanel>("Panel").At(-600, -300);
    // The panel shows 50 above and below its middle, and the key in it starts at 100, so none of
    // it can be seen.
    panel.SetSize({300, 100});
    key(panel, "Clipped").At(0, 150);
  });

  // Each row holds a command, whether it should succeed, and the clicks it should cause. A tap on
  // a covered key succeeds but clicks what lies on top, and a drag from one key to another clicks
  // neither.
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"tap Keys/Free", true, "Free;"},
      {R"(tap "Go \"on\"")", true, "Free;"},
      {"tap Keys//Caption", true, "Free;"},
      {"tap 360,240", true, "Free;"},
      {"tap Half", true, "Half;"},
      {"tap Covered", true, "Cover;"},
      {"drag Free Half", true, ""},
      {"tap ree", false, ""},
      {"tap Away", false, ""},
      {"tap Hidden", false, ""},
      {"tap Clipped", false, ""},
      {"tap 2000,10", false, ""},
      {"tap Free twice", false, ""},
      {"until ready Covered 1", false, ""},
      {"wait soon", false, ""},
      {"dance", false, ""},
  };
  for (const auto& [line, ok, clicked] : cases) {
    const Json answer = RunCommand(app, line);
    EXPECT_EQ(answer["ok"].AsBool(), ok) << line << ": " << answer.Dump();
    EXPECT_EQ(answer.Has("error"), !ok) << line;
    // Taking the clicks also empties them, so each row starts from nothing.
    EXPECT_EQ(std::exchange(clicks, ""), clicked) << line;
  }
  // Scene positions count from the middle with y upwards, rects from the top left with y
  // downwards. Free at (-600, 300) has its centre at (360, 240), so its 200 by 100 rect starts at
  // (260, 190).
  EXPECT_EQ(RunCommand(app, "tree Free")["nodes"].Dump(),
            R"([{"path":"Keys/Free","rect":[260,190,200,100],"pressable":true}])");
  EXPECT_FALSE(app.Find("Covered").pressable);
}

TEST(Driver, KeepsTimeAndTheCalendarAcrossARestart) {
  Journey app;
  Open(app, "Quiet", [](Node&) {});
  const double start = app.Time();
  RunCommand(app, "wait 2.5");
  EXPECT_FALSE(RunCommand(app, "until Nothing 0.5")["ok"].AsBool());
  // The wait of 2.5 and the failed half second add up to 3: a command that gives up still uses its
  // time.
  EXPECT_NEAR(app.Time() - start, 3, 1e-9);

  app.Restart(24 * 60 * 60);
  const platform::LocalTime now = app.Machine().clock.LocalNow();
  EXPECT_EQ(std::tuple(now.day, now.minute, now.second), std::tuple(6, 7, 3));
  // Scenes defined by a test do not outlive a restart, so they would have to be opened again.
  EXPECT_FALSE(Scenes::IsDefined("Quiet"));
}

TEST(Driver, LetsTheDevelopersKeysThroughOnlyWhenAsked) {
  for (const bool dev : {false, true}) {
    Journey app({.settings = {.dev = dev}});
    Open(app, "Quiet", [](Node&) {});
    bool heard = false;
    // Looks in every frame and remembers, so that a press counts even after the key is up again.
    const auto watch = app.EachFrame([&] { heard = heard || Input::KeyDown(Key::kF10); });
    app.Key(Key::kF10);
    app.Key(Key::kF9);
    EXPECT_EQ(heard, dev);
    EXPECT_EQ(app.Scene() != "Quiet", dev);
  }
}

// Choose applies the aim: with "cat" spoken, a right child taps the card named cat and a wrong one
// the other.
const Player kQuizPlayer("Quiz", [](Child& child) {
  const std::string word = child.Listen("word:");
  child.ForgetSounds();
  child.driver.Tap(
      *child.Choose(Target("Cards/*").FindAll(), [&](const auto& card) { return card.Name() == word; }));
  child.driver.Until("Never");  // left when the result shows
});

TEST(Driver, PlaysBySoundAndPointerUntilAResultShows) {
  Journey app;
  for (const auto& [aim, result] : {std::pair{"right", "success"}, {"wrong", "fail"}}) {
    Open(app, "Quiz", [](Node& root) {
      Node& cards = root.Add("Cards");
      const auto end = [&root](const char* face) { return [&root, face] { root.Add("Result")->Add(face); }; };
      AddKey(cards, "dog", end("FailFace")).At(-300, 0);
      AddKey(cards, "cat", end("SuccessFace")).At(300, 0);
    });
    // Listen gives the clip's name without its "word:" prefix, so this silent clip is enough to
    // ask for the cat.
    const auto voice =
        app.Machine().speaker->Play(platform::AudioClip::FromSamples("word:cat", {0, 0}, 1, 8000), {});
    EXPECT_EQ(RunCommand(app, std::string("play ") + aim + " " + app.folder / "shots")["result"].AsString(),
              result);
  }
  EXPECT_EQ(files::ListFiles(app.folder / "shots").size(), 2);
  EXPECT_EQ(RunCommand(app, "sounds")["sounds"].Items().back()["name"].AsString(), "word:cat");
  // Reading the sounds uses them up, so a second reading finds none.
  EXPECT_TRUE(RunCommand(app, "sounds")["sounds"].Items().empty());
}

}  // namespace
}  // namespace lyrabee::test
