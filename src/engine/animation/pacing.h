#pragma once

#include "base/geometry.h"

// When scenery that moves by itself shows its next step. A still screen costs nothing to show, so what idles
// on it should change the picture only when the change can be seen, and seldom: idle motion shows a step on
// every fourth frame only, and puppets halfway between, so that no frame carries both. Fifteen steps a
// second are as smooth as a drawn cartoon; what is pressed, dragged or played moves in every frame.
// A screen left alone for half a minute, with nothing touched, said or begun on it, rests: its idle motion
// holds still until the next touch, so that an app nobody is using costs next to nothing.

namespace lyrabee {

/// Idle motion shows a new step only on every this many frames, and so does a puppet's idle pose.
inline constexpr int kFramesAIdleStep = 4;
/// Idle motion rests once nothing has caught anybody's attention for this many seconds.
inline constexpr double kSecondsBeforeRest = 30;
/// Less than this, in pixels of the screen, is not seen as a move.
inline constexpr float kLeastSeenMove = 1;
/// A change of alpha smaller than this goes unseen on something small and moving.
inline constexpr float kLeastSeenFade = 1.0F / 16;

/// Whether idle motion holds still, since nobody has touched or heard anything for a while.
bool IsResting();
/// How often a frame's picture is collected and shown. Once a resting screen has stood unchanged for a few
/// frames it is looked at only as often as idle motion would step, and the window sleeps between; the next
/// change, touch or sound brings back every frame.
class LookPace {
 public:
  /// After a frame was shown, or found unchanged: how many frames may pass before the next look.
  int FramesToNextLook(bool changed);

 private:
  /// So many unchanged frames in a row show that nothing moves, not even a film between its pictures.
  static constexpr int kUnchangedBeforeSparseLooks = 8;
  int unchanged_ = 0;
};

/// Whether idle motion may show a new step in this frame.
bool IsIdleStepFrame();
/// The same for a puppet's idle pose, which is the most work to show.
bool IsPuppetStepFrame();

/// The farthest that a point of `area` moves, in pixels of the screen, when its transform to design pixels
/// changes from `from` to `to`.
float PixelsMoved(const Affine& from, const Affine& to, const Rect& area);

/// `placement` moved and stretched by less than a pixel, so that `area`, placed by `to_screen * placement`,
/// covers whole pixels of the screen: a picture that does is a plain copy, and its neighbours need not be
/// painted again with it. What is turned is left as it is.
Affine OnWholePixels(const Affine& to_screen, const Affine& placement, const Rect& area);

}  // namespace lyrabee
