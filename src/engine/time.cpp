/*
 * Advances scaled game time by a fixed frame length, and derives unscaled time from the frame
 * count.
 */
#include "engine/time.h"

#include "engine/app.h"

namespace lyrabee {

double Time::Now() { return App::Local<Time>().now_; }
double Time::UnscaledNow() { return static_cast<double>(Frame()) * kFrameSeconds; }
float Time::Delta() { return App::Local<Time>().delta_; }
std::int64_t Time::Frame() { return App::Local<Time>().frame_; }
float Time::Scale() { return App::Local<Time>().scale_; }
void Time::SetScale(float scale) { App::Local<Time>().scale_ = scale; }

int Time::Advance() {
  ++frame_;
  now_ += kFrameSeconds * scale_;
  delta_ = static_cast<float>(kFrameSeconds * scale_);
  // At scale 1, the first six frames give 0, 1, 1, 1, 1 and 1 steps: 0.1 seconds hold five. The
  // remainder stays in `now_ - fixed_now_` for later frames.
  const int fixed_steps = static_cast<int>((now_ - fixed_now_ + kTolerance) / kFixedSeconds);
  fixed_now_ += fixed_steps * static_cast<double>(kFixedSeconds);
  return fixed_steps;
}

}  // namespace lyrabee
