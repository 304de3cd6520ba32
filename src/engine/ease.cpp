/*
 * Maps a share of time to a share of the way, which some curves overshoot. `Eased` settles the
 * special curves and both ends first, then derives the rest from a table of "in" curves.
 */
#include "engine/ease.h"

#include "base/geometry.h"

namespace lyrabee {
namespace {

float OutBounce(float t) {
  constexpr float kPull = 7.5625F;
  constexpr float kSpan = 2.75F;
  const auto arc = [t](float centre, float floor) {
    return kPull * std::pow(t - centre / kSpan, 2.0F) + floor;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5F, 0.75F);
  return t < 2.5F / kSpan ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

/// The "in" curve of each family, in the order of `Ease`. The other two are its mirror images.
constexpr float (*kInCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return 1 - OutBounce(1 - t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * 2 * kPi / 3); },
};

// Dividing by `kFirstPeak` brings the first swing to about 1: at t = 0.1 the sine is 1, and 0.81 /
// 0.82 is 0.99.
float Punch(float t) {
  constexpr float kSwings = 2.5F;
  constexpr float kFirstPeak = 0.82F;
  return std::sin(t * kSwings * 2 * kPi) * (1 - t) * (1 - t) / kFirstPeak;
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  if (ease == Ease::kPunch) return Punch(t);
  // The ends are exact here, where a curve may not be: the exponential one gives 2^-10 at 0.
  if (ease == Ease::kLinear || t == 0 || t == 1) return t;
  if (ease == Ease::kStep) return 0;

  // Three enumerators make a family: `kOutQuad` has index 4, so family 1 and variant 1, and at t =
  // 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::kInSine);
  const auto in = kInCurves[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace lyrabee
