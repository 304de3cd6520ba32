#pragma once

#include "engine/node.h"

namespace lyrabee {

/// Jiggles its node for a while, on game time, and puts it back.
class Shake : public Component {
 public:
  /// `shakingPower` is the largest offset. The place where the node is now counts as its rest, even in the
  /// middle of another shake.
  void Shaking(float shakingTime, float shakingPower);

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Vec2 _defaultPosition;
  float _shakeDuration = 0;
  float _shakeAmount = 0;
  bool _isShaking = false;
};

}  // namespace lyrabee
