#include "bench/frame_meter.h"

#include "engine/app.h"
#include "engine/canvas.h"
#include "platform/renderer.h"
#include "support/temp_dir.h"

namespace lyrabee::bench {

Rows WithDriver(const std::function<Rows(driver::Driver&)>& play) {
  const test::TempDir folder;
  driver::Driver driver({.data = folder.Path()});
  return play(driver);
}

Timings MeasureFrames(driver::Driver& driver, const std::function<void()>& play) {
  platform::DrawList shown;
  const auto draw = [&] {
    platform::DrawList list = CollectDrawList(App::Root());
    if (list == shown && AppRenderer().IsSettled()) return;
    shown = std::move(list);
    AppRenderer().RenderFrame(shown);
  };
  draw();  // A window would have been showing the screen already.

  Timings frames;
  const auto watch =
      driver.EachFrame([&] { frames.Add(driver.LastStepMilliseconds() + Milliseconds(draw)); });
  play();
  return frames;
}

Rows FrameRows(const std::string& name, const Timings& frames, double limit) {
  return {{name + ": 99% of frames within", frames.Percentile(99), "ms", limit},
          {name + ": slowest frame", frames.Worst(), "ms", kSlowestFrame}};
}

}  // namespace lyrabee::bench
