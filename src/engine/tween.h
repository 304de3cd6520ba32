#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "engine/action.h"
#include "engine/ease.h"
#include "engine/routine.h"

namespace lyrabee {

class Graphic;
class Node;
struct TweenState;

/// A started tween or delayed call. It stays harmless after that has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  /// Leaves the value where it is, and does not run the completion.
  void Cancel() const;
  void SetPaused(bool paused) const;
  /// Waits until the tween has ended or was cancelled.
  Wait operator co_await() const;

 private:
  std::weak_ptr<TweenState> state_;
};

/// Changes over time. They go on while their node is hidden, and end with it.
///
///     tween::MoveY(*board, 0, 0.4, {.ease = Ease::kOutBack, .then = {this, &Popup::OnArrived}});
namespace tween {

inline constexpr int kForever = -1;

struct Options {
  Ease ease = Ease::kLinear;
  /// The start value is read when the delay is over.
  double delay = 0;
  /// With `ping_pong`, the way there and the way back are a pass each.
  int passes = 1;
  bool ping_pong = false;
  bool unscaled = false;
  Action<> then;
};

/// A cubic curve.
struct Bezier {
  Vec2 start, control1, control2, end;

  Vec2 At(float t) const;
};

// In the parent's space.
Tween Move(Node& node, Vec2 to, double seconds, Options options = {});
Tween MoveX(Node& node, float to, double seconds, Options options = {});
Tween MoveY(Node& node, float to, double seconds, Options options = {});
Tween MoveAlong(Node& node, Bezier path, double seconds, Options options = {});

// In world space.
Tween MoveWorld(Node& node, Vec2 to, double seconds, Options options = {});
Tween MoveWorldY(Node& node, float to, double seconds, Options options = {});

Tween Scale(Node& node, Vec2 to, double seconds, Options options = {});
Tween Scale(Node& node, float to, double seconds, Options options = {});
/// From 350 to 10 degrees goes the long way round.
Tween Rotate(Node& node, float to_degrees, double seconds, Options options = {});
Tween Turn(Node& node, Vec2 to_degrees, double seconds, Options options = {});
Tween Fade(Node& node, float to_alpha, double seconds, Options options = {});
Tween Tint(Graphic& graphic, Color to, double seconds, Options options = {});
/// Hands each value to `apply`. `node` is the one by which the tween can be cancelled.
Tween Value(Node& node, float from, float to, double seconds, Action<float> apply, Options options = {});

/// Runs `action` after `delay` seconds; 0 means the next update of the tweens.
Tween Call(double delay, Action<> action, bool unscaled = false);
/// The same, but cancelled with the tweens of `node`.
Tween Call(Node& node, double delay, Action<> action);

void Cancel(const Node& node);
bool IsTweening(const Node& node);
void SetPaused(const Node& node, bool paused);
/// Spares popups and toasts, which outlive a change of scene.
void CancelAll();

}  // namespace tween
}  // namespace lyrabee
