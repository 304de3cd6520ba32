#pragma once

#include <vector>

#include "engine/tween.h"

namespace lyrabee {

struct TweenState {
  /// Sets the value for an eased share of the way.
  using Apply = std::function<void(float)>;

  /// The tween ends with this: its node, or the owner of a delayed call.
  Ref<const Object> anchor;
  /// Null for a delayed call that belongs to no node.
  const Node* node = nullptr;
  double seconds = 0;
  tween::Options options;
  /// Reads the start value. Empty for a delayed call.
  std::function<Apply()> begin;

  Apply apply;
  double start_time = 0;
  bool paused = false;
  bool ended = false;

  bool IsLive() const { return !ended && anchor.IsAlive(); }
};

/// Advances all tweens, in the order in which they were made.
class TweenRunner {
 public:
  Tween Start(TweenState state);
  void Update();

  const std::vector<std::shared_ptr<TweenState>>& All() const { return tweens_; }

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace lyrabee
