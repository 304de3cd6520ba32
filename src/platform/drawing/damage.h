#pragma once

#include <QRegion>
#include <deque>
#include <limits>
#include <optional>

#include "platform/drawing/paint_plan.h"

// Which pixels a frame changes from the one before it, so that only they are painted again.

namespace lyrabee::platform {

/// The plan of the frame that the target holds, kept to be compared with the next one.
class PaintedFrame {
 public:
  PaintedFrame() = default;
  /// Takes copies of the meshes, whose draw list may go before the next frame.
  explicit PaintedFrame(PaintPlan plan);

  const PaintPlan& Plan() const { return plan_; }

 private:
  PaintPlan plan_;
  std::deque<DrawMesh> meshes_;
};

/// The pixels where `now` may differ from `before`, or nothing when they show the same.
///
/// A step that is painted alike in both, in the same order, under equal clips, leaves its pixels as they
/// were; every other step's bounds, old and new, are changed. A change that meets a stretched, turned or
/// antialiased step takes in that step's rows from side to side, since Qt paints such a step a little
/// differently when its rows are cut short. Once the area covers more than `enough` pixels, it is left
/// short of those rows: a caller that paints the whole target then anyway need not wait for them. The
/// steps before `painted_from` are kept painted below the changes, never painted again within them, and
/// take in no rows.
QRegion ChangedArea(const PaintedFrame& before, const PaintPlan& now,
                    qint64 enough = std::numeric_limits<qint64>::max(), std::size_t painted_from = 0);

/// How many of the first steps of `now` are painted just as in `before`, with whatever each clip among them
/// holds: an index of `now` outside any clip.
std::size_t SameSteps(const PaintPlan& before, const PaintPlan& now);

/// Where the run of first steps `kept` ends in `now`, when steps have come or gone among them: the index
/// after the step of `now`, near `kept.size()` and outside any clip, that is painted as the last of `kept`
/// was. None when that step has changed or gone.
std::optional<std::size_t> EndOfKept(const PaintPlan& kept, const PaintPlan& now);

/// The last index up to `index` that lies outside any clip.
std::size_t OutsideClips(const PaintPlan& plan, std::size_t index);

/// How many pixels the region covers.
qint64 AreaOf(const QRegion& region);

}  // namespace lyrabee::platform
