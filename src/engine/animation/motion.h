#pragma once

#include "engine/animation/clip.h"
#include "engine/art.h"

// Small components that keep scenery moving. Unlike tweens they run only while shown, and nothing cancels
// them.

namespace lyrabee {

/// The position nearest `to`, in the space of `node`'s parent, that lies whole pixels of the screen away from
/// `from`. Slow motion that keeps to these leaves most frames alike, and a picture moved by whole pixels is
/// a plain copy.
Vec2 WholePixelsAway(const Node& node, Vec2 from, Vec2 to);

/// Swings about the pose that the node has when it is shown: a bob, a sway, a pulse, or all at once. Nothing
/// else should write what it swings; give it a node of its own if something must. It moves on the frames of
/// idle motion: a bob or a pulse by whole pixels of the screen, in place and at each edge, and a sway or a
/// glimmer once the change can be seen.
class Sway : public Component {
 public:
  struct Setup {
    Vec2 offset;
    double degrees = 0;
    /// 0.05 pulses between 100% and 105%.
    double grow = 0;
    /// 0.5 glimmers between full and half alpha.
    double fade = 0;
    double seconds = 2.4;
    /// A share of a swing, to keep neighbours out of step.
    double phase = 0;
    bool unscaled = false;
  };
  explicit Sway(Setup setup) : setup_(setup) {}

 protected:
  void OnStart() override { NoteRest(); }
  void OnEnable() override { NoteRest(); }
  void OnDisable() override { Apply(0, 0); }
  void OnUpdate() override;

 private:
  void NoteRest();
  void Apply(float swing, float swell) const;
  /// Of the swell, what grows the node by a whole number of pixels.
  float InWholePixels(float swell) const;

  Setup setup_;
  Vec2 rest_position_;
  Vec2 rest_scale_;
  float rest_rotation_ = 0;
  float rest_alpha_ = 1;
  double time_ = 0;
};

class Spin : public Component {
 public:
  struct Setup {
    /// Counter-clockwise.
    double degrees_per_second = -90;
    bool unscaled = false;
  };
  explicit Spin(Setup setup) : setup_(setup) {}

 protected:
  void OnUpdate() override;

 private:
  Setup setup_;
};

/// Moves steadily, and comes back in on the far side once it is more than `wrap` from its parent's origin.
/// A slow one shows by whole pixels of the screen, on the frames of idle motion.
class Drift : public Component {
 public:
  struct Setup {
    /// Pixels a second.
    Vec2 velocity;
    Vec2 wrap{1200, 720};
  };
  explicit Drift(Setup setup) : setup(setup) {}

  Setup setup;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Vec2 start_;
  /// Where it would be, from its position when it was shown.
  Vec2 travelled_;
};

/// Drives one property from a value to another while it is enabled. One that plays once disables itself at
/// its end.
class Tweener : public Component {
 public:
  enum class Style { kOnce, kLoop, kPingPong };
  struct Setup {
    Property property = Property::kAlpha;
    double from = 0;
    double to = 1;
    double seconds = 1;
    Ease ease = Ease::kLinear;
    Style style = Style::kOnce;
    bool unscaled = false;
  };
  explicit Tweener(Setup setup) : setup(setup) {}

  void ResetToBeginning();
  /// Goes on from where it stands.
  void PlayForward() { SetEnabled(true); }

  Setup setup;
  Action<> on_finished;

 protected:
  void OnEnable() override { Apply(); }
  void OnUpdate() override;

 private:
  void Apply() const;

  double time_ = 0;
};

/// Shows numbered drawings in turn on its node's `Picture`.
class FrameAnimation : public Component {
 public:
  struct Setup {
    /// Of the names: "games/ski/flag" plays flag_1, flag_2 and so on.
    std::string prefix;
    double frames_per_second = 8;
    bool loop = true;
    bool unscaled = false;
  };
  explicit FrameAnimation(Setup setup) : setup_(std::move(setup)), frames_(Art::Frames(setup_.prefix)) {}

  /// Starts over with other drawings.
  void SetPrefix(std::string prefix);
  void ResetToBeginning();
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  bool IsPlaying() const { return setup_.loop || time_ * setup_.frames_per_second < FrameCount(); }

 protected:
  void OnAttach() override { ResetToBeginning(); }
  void OnUpdate() override;
  void ShowFrame(int index) const;

 private:
  Setup setup_;
  std::vector<Art> frames_;
  double time_ = 0;
};

}  // namespace lyrabee
