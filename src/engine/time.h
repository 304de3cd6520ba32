#pragma once

#include <cstdint>

namespace lyrabee {

/// The frame clock. Game time runs at the time scale; unscaled time always runs.
class Time {
 public:
  /// Every frame is this long, however slow the machine: several effects count frames.
  static constexpr double kFrameSeconds = 1.0 / 60;
  /// The game time between two calls of `OnFixedUpdate`.
  static constexpr float kFixedSeconds = 0.02F;
  /// Keeps rounding from making something that is due on a frame wait for the next.
  static constexpr double kTolerance = 1e-5;

  static double Now();
  static double UnscaledNow();
  static float Delta();
  static constexpr float UnscaledDelta() { return kFrameSeconds; }
  static float Delta(bool unscaled) { return unscaled ? UnscaledDelta() : Delta(); }
  static std::int64_t Frame();

  static float Scale();
  /// Holds from the next frame on.
  static void SetScale(float scale);

 private:
  friend class App;

  /// Moves on by one frame, and returns how many fixed steps fall into it.
  int Advance();

  double now_ = 0;
  double fixed_now_ = 0;
  std::int64_t frame_ = 0;
  float scale_ = 1;
  float delta_ = kFrameSeconds;
};

}  // namespace lyrabee
