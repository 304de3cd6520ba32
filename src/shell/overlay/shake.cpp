#include "shell/overlay/shake.h"

#include "engine/random.h"
#include "engine/time.h"

namespace lyrabee {
namespace {

/// A random point of the unit ball as seen from the front, so that small offsets are the commoner.
Vec2 RandomOffset() {
  while (true) {
    const Vec2 point{Random::Between(-1, 1), Random::Between(-1, 1)};
    if (std::hypot(point.Length(), Random::Between(-1, 1)) <= 1) return point;
  }
}

}  // namespace

void Shake::Shaking(float shakingTime, float shakingPower) {
  _defaultPosition = GetNode().Position();
  _shakeDuration = shakingTime;
  _shakeAmount = shakingPower;
  _isShaking = true;
}

void Shake::OnUpdate() {
  if (!_isShaking) return;
  if (_shakeDuration <= Time::kTolerance) {
    GetNode().SetPosition(_defaultPosition);
    _isShaking = false;
  } else if (Time::Delta() > 0) {  // Else it would jitter for as long as a popup stops the game.
    GetNode().SetPosition(_defaultPosition + RandomOffset() * _shakeAmount);
    _shakeDuration -= Time::Delta();
  }
}

void Shake::OnDisable() {
  if (std::exchange(_isShaking, false)) GetNode().SetPosition(_defaultPosition);
}

}  // namespace lyrabee
