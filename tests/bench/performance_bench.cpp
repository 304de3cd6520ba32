/*
 * Takes the recording activity from its set-up pages to the preview, once with the avatar and once
 * with the camera, each in a driver run of its own. Set-up is measured page by page, the recording
 * at the pace of real time, and the stop by how long the preview takes to come. Dropped pictures
 * are the sum of two counts: steps that outlast a picture, and pictures that the finished file
 * lacks.
 */
#include <chrono>
#include <cmath>
#include <thread>

#include "base/text.h"
#include "bench/frame_meter.h"
#include "core/media/record_manager.h"
#include "driver/play.h"
#include "engine/time.h"
#include "platform/simulated_machine.h"
#include "platform/video_file.h"
#include "support/sample_media.h"

namespace lyrabee::bench {
namespace {

constexpr double kRecordSeconds = 21;
constexpr double kVideoFrameRate = 30;

/// Records at the pace of a real screen. Where the app would drop a picture the driver waits for the encoder,
/// so a step that outlasts a picture counts as having dropped it.
Rows MeasureRecording(driver::Driver& app, const std::string& choice) {
  app.Machine().CameraTwin().Show(platform::Image::Load(test::kPortrait).Cropped(0, 0, 512, 288));
  driver::OpenLesson(app, 1, 1, 7);
  app.TapWhenReady("Guide/Close");
  app.Tap("Choice/" + choice);
  Timings changes;
  Timings pages;
  // Goes on until the record button shows, so it relies on no fixed number of pages.
  while (!app.Shows("Record")) {
    // One figure for each page, of which the worst is reported: a dear page cannot hide among
    // cheap ones.
    pages.Add(MeasureFrames(app, [&] { app.Wait(2); }).Percentile(99));
    if (app.Shows("Stickers")) app.Tap("Chooser//Choice1");
    changes.Add(MeasureFrames(app, [&] {
                  app.Tap("Panels//Next");
                  app.Wait(0.2);
                }).Worst());
  }
  Rows rows{{choice + " set-up: 99% of the dearest page's frames within", pages.Worst(), "ms", 8},
            {choice + " set-up: slowest change of page", changes.Worst(), "ms", 150}};

  auto due = std::chrono::steady_clock::now();
  const auto pace = [&] {
    // The next frame is due one frame after the last, but never before now. After a slow step the
    // pace starts afresh from there, and no frames are rushed through to catch up.
    due = std::max(due + std::chrono::microseconds(static_cast<int>(Time::kFrameSeconds * 1e6)),
                   std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
  };
  double missed = 0;
  const FrameTimings recording = MeasureFrames(app, [&] {
    const auto paced = app.EachFrame([&] {
      // A picture lasts 33.3 ms at 30 a second, so a step of 20 ms misses none, one of 40 ms
      // misses one and one of 70 ms misses two.
      missed += std::floor(app.LastStepMilliseconds() / 1000 * kVideoFrameRate);
      pace();
    });
    app.Tap("Record");
    app.Wait(kRecordSeconds);
    app.Tap(Vec2{960, 540});
  });
  for (const Row& row : FrameRows(choice + " recording", recording, 12)) rows.push_back(row);

  app.Press("Stop");
  // The clock starts at the release, with the button already held down.
  const double opening = Milliseconds([&] {
    app.Release();
    app.Until("Preview");
  });
  const std::string file = Container::RecordManager::GetRecordPath();
  // A file of 21 seconds should hold 630 pictures. If it has 627, three are added to those missed;
  // a surplus adds nothing.
  const double expected = std::round(platform::VideoFile::Open(file)->Duration() * kVideoFrameRate);
  // A count that cannot be read becomes 0, and then every expected picture is reported as dropped.
  const int pictures =
      text::ParseInt(text::Split(test::Ffprobe("stream=nb_frames", file), '\n').front()).value_or(0);
  rows.push_back({choice + " recording: video frames dropped", missed + std::max(expected - pictures, 0.0),
                  "frames", 0});
  rows.push_back({choice + " recording: from stop to preview", opening, "ms", 500});
  return rows;
}

const Area kPerformance("performance", [] {
  Rows rows;
  for (const char* choice : {"Avatar", "Camera"}) {
    for (const Row& row : WithDriver([&](driver::Driver& app) { return MeasureRecording(app, choice); }))
      rows.push_back(row);
  }
  return rows;
});

}  // namespace
}  // namespace lyrabee::bench
