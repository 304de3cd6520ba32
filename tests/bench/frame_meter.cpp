#include "bench/frame_meter.h"

#include <ctime>
#include <vector>

#include "engine/animation/pacing.h"
#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/drawing_ahead.h"
#include "platform/renderer.h"
#include "support/temp_dir.h"

namespace lyrabee::bench {

Rows WithDriver(const std::function<Rows(driver::Driver&)>& play) {
  const test::TempDir folder;
  driver::Driver driver({.data = folder.Path()});
  return play(driver);
}

FrameTimings MeasureFrames(driver::Driver& driver, const std::function<void()>& play) {
  // As the window does: into pixels that keep the last frame, where only what changed is painted.
  const platform::RenderTarget target;
  const int stride = target.width * 4;
  std::vector<std::uint8_t> pixels(std::size_t{4} * target.width * target.height);
  bool kept = false;
  platform::DrawList shown;
  platform::DrawList list;
  FrameTimings frames;
  const auto draw = [&] {
    CollectDrawList(App::Root(), list);
    if (list == shown && AppRenderer().IsSettled()) return;
    std::swap(shown, list);
    list.clear();
    if (!AppRenderer().PlanChanges(shown, target, kept).empty()) {
      AppRenderer().PaintChangesInto(pixels.data(), stride);
      frames.painted += AppRenderer().PaintedArea();
    }
    kept = true;
  };
  // As the window does after each frame that it looks at.
  LookPace pace;
  int frames_to_look = 1;
  const auto frame = [&] {
    if (--frames_to_look > 0) return;
    const std::int64_t painted = frames.painted;
    draw();
    DrawAhead();
    frames_to_look = pace.FramesToNextLook(frames.painted != painted);
  };
  frame();  // A window would have been showing the screen already.
  frames.painted = 0;

  const auto watch = driver.EachFrame([&] {
    const double step = driver.LastStepMilliseconds();
    const double drawn = Milliseconds(frame);
    frames.Add(step + drawn);
    frames.most_rasterized = std::max(frames.most_rasterized, AppRenderer().FrameRasterizedCount());
  });
  play();
  return frames;
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

Rows IdleRows(driver::Driver& driver, const std::string& name, double seconds) {
  /// Of a core.
  constexpr double kStillScreenShare = 2;
  constexpr double kMegapixel = 1e6;
  // A screen that has just come in shows its large pictures soft at first, while their sharp rasters are
  // made behind the frames, and a change that meets a stretched picture repaints its rows from side to
  // side. In a window that lasts a few frames; here, where frames pass as fast as they are made, it would
  // last seconds.
  constexpr double kComingIn = 3;
  MeasureFrames(driver, [&] { driver.Wait(kComingIn); });
  // Of a core, over `seconds` of the app's time.
  const auto share_while = [&](const std::function<void()>& waited) {
    double share = 0;
    const FrameTimings frames = MeasureFrames(driver, [&] {
      const double before = ProcessorSeconds();
      waited();
      share = (ProcessorSeconds() - before) / seconds * 100;
    });
    return std::pair{share, frames};
  };
  const auto [moving, frames] = share_while([&] { driver.Wait(seconds); });
  Rows rows = FrameRows(name, frames);
  rows.push_back(
      {name + ": processor time of its frames while its idle motion plays", moving, "% core", std::nullopt});
  rows.push_back({name + ": pixels painted a second while its idle motion plays",
                  static_cast<double>(frames.painted) / seconds / kMegapixel, "M", std::nullopt});
  // It rests once nothing on it has been said or shown for a while; a screen that goes on talking would
  // be measured as it is after a minute.
  constexpr double kSettling = 0.5;
  constexpr double kLongestWait = 60;
  MeasureFrames(driver, [&] {
    for (double waited = 0; !IsResting() && waited < kLongestWait; waited += kSettling)
      driver.Wait(kSettling);
    driver.Wait(kSettling);
  });
  const auto [resting, _] = share_while([&] { driver.Wait(seconds); });
  rows.push_back({name + ": processor time once it rests, with nobody touching it", resting, "% core",
                  kStillScreenShare});
  return rows;
}

Rows FrameRows(const std::string& name, const FrameTimings& frames, double limit) {
  return {{name + ": 99% of frames within", frames.Percentile(99), "ms", limit},
          {name + ": slowest frame", frames.Worst(), "ms", kSlowestFrame},
          {name + ": most rasterised in one frame", double(frames.most_rasterized), "", std::nullopt}};
}

}  // namespace lyrabee::bench
