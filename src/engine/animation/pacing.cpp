/*
 * Decides in which frames idle motion may show a step, how often the screen is looked at, and how
 * movement comes out in screen pixels. The timing rests on the frame counter and on the seconds
 * since the last attention; the measuring rests on the device's pixel scale.
 */
#include "engine/animation/pacing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app.h"
#include "engine/attention.h"
#include "engine/time.h"
#include "platform/machine.h"

namespace lyrabee {

bool IsResting() { return Attention::SecondsSince() >= kSecondsBeforeRest; }
bool IsIdleStepFrame() { return Time::Frame() % kFramesAIdleStep == 0 && !IsResting(); }
// Idle motion steps on frames 0, 4 and 8, and puppets on 2, 6 and 10.
bool IsPuppetStepFrame() { return Time::Frame() % kFramesAIdleStep == kFramesAIdleStep / 2 && !IsResting(); }

int LookPace::FramesToNextLook(bool changed) {
  // Any change, or the end of the rest, starts the count again, so the eighth unchanged frame in a
  // row is the first to return 4.
  unchanged_ = changed || !IsResting() ? 0 : unchanged_ + 1;
  return unchanged_ >= kUnchangedBeforeSparseLooks ? kFramesAIdleStep : 1;
}

float PixelsMoved(const Affine& from, const Affine& to, const Rect& area) {
  // Of an affine change, a rectangle's corners move farthest.
  const std::array corners{area.Min(), area.Max(), Vec2{area.x, area.Max().y}, Vec2{area.Max().x, area.y}};
  float farthest = 0;
  for (const Vec2 corner : corners)
    farthest = std::max(farthest, Distance(from.Apply(corner), to.Apply(corner)));
  return farthest * App::Machine().device.pixel_scale;
}

Affine OnWholePixels(const Affine& to_screen, const Affine& placement, const Rect& area) {
  const float pixels = App::Machine().device.pixel_scale;
  const Affine whole = Affine::Scaling({pixels, pixels}) * to_screen * placement;
  if (whole.b != 0 || whole.c != 0 || whole.a <= 0 || whole.d <= 0) return placement;
  const Vec2 size{area.width * whole.a, area.height * whole.d};
  // At least one pixel each way, so that something thin does not round away to nothing.
  const Vec2 stepped{std::max(1.0F, std::round(size.x)), std::max(1.0F, std::round(size.y))};
  // Stretched about the area's corner, which then moves onto the nearest pixel.
  const Affine stretched = placement * Affine::Translation(area.Min()) *
                           Affine::Scaling({stepped.x / size.x, stepped.y / size.y}) *
                           Affine::Translation(-area.Min());
  // The stretch leaves this corner in place, so it can be measured without it: a corner at 10.3
  // gives a shift of -0.3.
  const Vec2 corner = whole.Apply(area.Min());
  const Vec2 shift{std::round(corner.x) - corner.x, std::round(corner.y) - corner.y};
  // Brings the shift from screen pixels back into the space that `placement` maps to, which is why
  // it is applied last.
  const Affine screen_to_placed = (Affine::Scaling({pixels, pixels}) * to_screen).Inverse();
  return Affine::Translation(screen_to_placed.ApplyToOffset(shift)) * stretched;
}

}  // namespace lyrabee
