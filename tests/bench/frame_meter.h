#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "bench/bench.h"
#include "driver/driver.h"

namespace lyrabee::bench {

/// Runs `play` on the whole app with a fresh data folder.
Rows WithDriver(const std::function<Rows(driver::Driver&)>& play);

/// Does what the window does after each of the frames that `play` lets pass, and returns what step and
/// drawing took together, at 1920 x 1080:
///
///     const Area kTrain("train", [] {
///       return WithDriver([](Driver& app) {
///         OpenLesson(app, 1, 3, 4);
///         return FrameRows("stage 1", MeasureFrames(app, [&] { Play(app, Aim::kRight); }));
///       });
///     });
struct FrameTimings : Timings {
  /// The most pictures and texts that one frame waited to have rasterised: what a frame costs for things
  /// that come on for the first time, which the machine's load does not move.
  std::size_t most_rasterized = 0;
  /// Pixels painted afresh over all the frames: the drawing's work, which the load does not move either.
  std::int64_t painted = 0;
};
FrameTimings MeasureFrames(driver::Driver& driver, const std::function<void()>& play);

/// What this process has used of the processor so far, on all its threads.
double ProcessorSeconds();

/// The most that any frame of play may take, in milliseconds: a child sees a longer one as a stutter.
inline constexpr double kSlowestFrame = 50;

/// The frame rows of a screen that nobody touches for `seconds` while its idle motion goes on, and what its
/// frames cost: processor time and pixels painted a second; then, once it rests, its processor time against
/// 2% of a core.
Rows IdleRows(driver::Driver& driver, const std::string& name, double seconds);

/// The 99th percentile against `limit`, and the slowest frame against `kSlowestFrame`, in milliseconds; and
/// the most rasterised in one frame.
Rows FrameRows(const std::string& name, const FrameTimings& frames, double limit = 8);

}  // namespace lyrabee::bench
