#include <fmt/core.h>

#include "bench/frame_meter.h"
#include "core/account/global.h"
#include "driver/play.h"

namespace lyrabee::bench {
namespace {

/// Every frame of the activity at `position`, up to its result, in each course step.
Rows MeasureSteps(int position) {
  return WithDriver([position](driver::Driver& app) {
    Rows rows;
    for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) {
      OpenLesson(app, step, 1, position);
      const FrameTimings frames = MeasureFrames(app, [&] { Play(app, driver::Aim::kRight); });
      for (Row& row : FrameRows(fmt::format("step {}", step), frames)) rows.push_back(std::move(row));
    }
    return rows;
  });
}

const Area kPhoneme("phoneme", [] { return MeasureSteps(1); });
const Area kWords("words", [] { return MeasureSteps(2); });

}  // namespace
}  // namespace lyrabee::bench
