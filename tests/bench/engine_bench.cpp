/*
 * Measures what a crowded scene costs the engine, with and without drawing. The scene is built by
 * hand from pictures, puppets, labels and tweens, defined under a name and loaded once the app has
 * started. The same running scene is then watched twice for ten seconds of the app's time: first
 * for its steps alone, then with each frame drawn too.
 */
#include <fmt/core.h>

#include "bench/frame_meter.h"
#include "engine/animation/motion.h"
#include "engine/animation/puppet.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace lyrabee::bench {
namespace {

constexpr const char* kScene = "BusyScene";
constexpr double kSeconds = 10;
constexpr double kStepLimitMicroseconds = 50;

/// Some 200 nodes, half of them moving: scrolling scenery, five puppets, and cards that sway and pulse.
void BuildBusyScene(Node& root) {
  root.Add<Picture>("Sky", Art("games/train/sky"));
  for (int i = 0; i < 4; ++i) {
    root.Add<Picture>("Cloud", Art("games/train/cloud"))
        .At(-800 + 500.0F * i, 400)
        .With<Drift>({.velocity = {12, 0}});
  }
  // The copies start 1920 apart, as far as the wrap is wide. At 300 a second they cover 3000 in
  // the ten seconds watched, so the wrapping is part of what is measured.
  for (const float x : {-960.0F, 960.0F}) {
    root.Add<Picture>("Country", Art("games/train/country"))
        .At(x, -260)
        .With<Drift>({.velocity = {-300, 0}, .wrap = {1920, 1080}});
  }
  for (int i = 0; i < 5; ++i) {
    root.Add<Puppet>("Panda", {.art = "shell/kit/panda", .clips = "shell/kit/everyday"})
        .At(-720 + 360.0F * i, -500)
        .Scaled(0.6F);
  }
  // Fifteen columns and three rows: i - i % 15 is 0, 15 or 30, which puts the rows 150 apart. Card
  // 32 is at -600, 20.
  for (int i = 0; i < 45; ++i) {
    const auto card = root.Add("Card").At(-840 + 120.0F * (i % 15), 320 - 10.0F * (i - i % 15));
    // The phases are spread from 0 to 44/45, so that the cards do not sway in step.
    const auto face = card.Add<Picture>("Face", Art("shell/kit/tile"))
                          .Sized(110, 130)
                          .With<Sway>({.degrees = 4, .phase = i / 45.0});
    face.Add<Picture>("Word", Art("noto:cat")).Sized(70, 70).At(0, 20);
    face.Add<Label>("Text",
                    {.text = fmt::format("cat {}", i), .style = {.font = Font::kLearning, .size = 28}})
        .At(0, -36);
    // The pulse scales the card while the sway belongs to the face inside it, so the two motions
    // work on different nodes.
    tween::Scale(card, 1.05F, 0.6, {.ease = Ease::kOutBack, .passes = tween::kForever, .ping_pong = true});
  }
}

const Area kEngine("engine", [] {
  return WithDriver([](driver::Driver& app) {
    Scenes::Define(kScene, BuildBusyScene);
    // The app's own first scene has to finish loading before another is asked for.
    app.Until([] { return !Scenes::IsLoading(); }, "the app to start");
    Scenes::Load(kScene);
    // Lets the change of scene pass, so that it does not count as a step of the busy scene.
    app.Wait(1);

    Timings steps;
    {
      // Lives only within these braces, so the steps of the drawn run below are not added to
      // these.
      const auto watch = app.EachFrame([&] { steps.Add(app.LastStepMilliseconds()); });
      app.Wait(kSeconds);
    }
    Rows rows = FrameRows("a busy scene, stepped and drawn", MeasureFrames(app, [&] { app.Wait(kSeconds); }));
    rows.push_back(
        {"a step of it without drawing, median", steps.Median() * 1000, "us", kStepLimitMicroseconds});
    return rows;
  });
});

}  // namespace
}  // namespace lyrabee::bench
