#pragma once

namespace lyrabee {

// clang-format off
enum class Ease {
  kLinear,
  kInSine,    kOutSine,    kInOutSine,
  kInQuad,    kOutQuad,    kInOutQuad,
  kInCubic,   kOutCubic,   kInOutCubic,
  kInQuart,   kOutQuart,   kInOutQuart,
  kInExpo,    kOutExpo,    kInOutExpo,
  kInCirc,    kOutCirc,    kInOutCirc,
  kInBack,    kOutBack,    kInOutBack,
  kInBounce,  kOutBounce,  kInOutBounce,
  kInElastic, kOutElastic, kInOutElastic,
  kPunch,  ///< Swings to the target and past the start, and dies away where it began.
  kStep,   ///< Stays at the start, and jumps at the very end.
};
// clang-format on

/// How far along its way something is after the share `t` (0 to 1) of its time.
float Eased(Ease ease, float t);

}  // namespace lyrabee
