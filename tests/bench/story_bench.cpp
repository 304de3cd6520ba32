/*
 * Registers a bench area that measures two lesson activities, page turning and sticker placing in
 * one running app. Each measurement begins on the screen that the steps before it have left, so
 * their order matters. The rows of all four come back together.
 */
#include "bench/frame_meter.h"
#include "driver/play.h"

namespace lyrabee::bench {
namespace {

using namespace driver;

void TurnPages(Driver& app) {
  for (int round = 0; round < 3; ++round) {
    app.Drag(Vec2{1650, 920}, Vec2{500, 600}, 1.5);
    app.Wait(0.35);
    app.Drag(Vec2{270, 920}, Vec2{1400, 600}, 1.5);
    app.Wait(0.35);
  }
}

void PlaceStickers(Driver& app) {
  for (const float x : {700, 1000, 1300}) {
    app.UntilReady("Word1");
    app.Drag("Word1", Vec2{x, 400}, 1);
  }
}

const Area kStories("stories", [] {
  return WithDriver([](Driver& app) {
    Rows rows;
    const auto measure = [&](const char* name, const std::function<void()>& play) {
      for (const Row& row : FrameRows(name, MeasureFrames(app, play))) rows.push_back(row);
    };
    OpenLesson(app, 1, 2, 3);
    measure("video", [&] { Play(app, Aim::kRight); });
    OpenLesson(app, 1, 2, 5);
    measure("book, with its review", [&] { Play(app, Aim::kRight); });
    // Reaching the open book stays outside measure, so these taps add no frames to "page curl".
    Retry(app);
    app.TapWhenReady("Shelf//Book2");
    app.TapWhenReady("Guide/Close");
    measure("page curl", [&] { TurnPages(app); });
    app.Tap("Open/Edit");
    measure("sticker editor", [&] { PlaceStickers(app); });
    return rows;
  });
});

}  // namespace
}  // namespace lyrabee::bench
