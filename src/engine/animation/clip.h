#pragma once

#include "engine/node.h"

namespace lyrabee {

/// What a clip or a tweener can change on a node. `kScale` sets both axes; `kActive` is on above 0.
enum class Property { kX, kY, kRotation, kScale, kScaleX, kScaleY, kAlpha, kWidth, kHeight, kActive };

float ReadProperty(const Node& node, Property property);
void WriteProperty(Node& node, Property property, float value);

struct Keyframe {
  double time = 0;
  double value = 0;
  /// Of the way from the key before to this one.
  Ease ease = Ease::kInOutSine;
};

/// The motion of one animator state. It is as long as its last key or cue.
///
///     sign.Define("Start").Key(board, Property::kScale, {{0, 0}, {0.4, 1, Ease::kOutBack}}).Then("Idle");
class Clip {
 public:
  Clip& Key(Node& node, Property property, std::vector<Keyframe> keys);
  /// Runs `action` whenever the state passes `time`: a sound, a burst, a state of another animator.
  Clip& Cue(double time, Action<> action);
  /// Holds the last keys until then.
  Clip& Lasts(double seconds);
  Clip& Loop();
  /// The state that follows by itself. Without one the clip stays on its end.
  Clip& Then(std::string state);

  float Length() const { return static_cast<float>(length_); }

 private:
  friend class Animator;

  struct Track {
    Ref<Node> node;
    Property property;
    std::vector<Keyframe> keys;

    float At(double time) const;
  };
  struct TimedAction {
    double time;
    Action<> action;
  };

  std::vector<Track> tracks_;
  std::vector<TimedAction> cues_;
  std::string next_;
  double length_ = 0;
  bool loop_ = false;
};

}  // namespace lyrabee
