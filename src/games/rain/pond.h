#pragma once

#include <vector>

#include "engine/node.h"

namespace lyrabee {
class Animator;
class Label;
class Picture;
}  // namespace lyrabee

// The actors that the rain game's stages share.
namespace lyrabee::Rainy {

/// The sky over the pond: overcast at first, and sunny or stormy at the end.
class Weather : public Component {
 public:
  struct Setup {
    Ref<Node> clear_sky;
    /// The overcast sky, which covers the clear one.
    Ref<Node> bg2;
    /// Revealed by their fill amount.
    std::vector<Ref<Picture>> storm;
    Ref<Node> rainParticle;
  };
  explicit Weather(Setup setup) : ui_(std::move(setup)) {}

  void Overcast();
  void Brighten();
  void Storm(double fade_seconds, double fill_seconds);
  void SetRaining(bool raining) { ui_.rainParticle->SetActive(raining); }

 private:
  Setup ui_;
};

/// The frog's tongue. Its node stands in the mouth, and it grows towards that node's left.
class Tongue : public Component {
 public:
  explicit Tongue(Ref<Node> picture) : picture_(std::move(picture)) {}

  /// Out to a point of the world to the left of the mouth, and back in.
  Routine CoShoot(Vec2 target);

 private:
  static Vec2 GetDistance(Vec2 start, Vec2 end) { return start - end; }
  static float GetAngle(Vec2 start, Vec2 end);
  void SetWidth(float width) const;

  Ref<Node> picture_;
};

struct Frog {
  /// Shoots the tongue, and takes a moment to swallow.
  Routine CoAttack(Vec2 target) const;

  /// Hidden until play begins; it hops onto its pad when it is shown.
  Ref<Node> froggy;
  /// What leans when the frog aims.
  Ref<Node> character;
  Ref<Animator> characterAnim;
  Ref<Tongue> tongue;
};

/// Lets its node sink and rise again, over and over. A move that is under way when it is stopped runs out.
class Bobbing : public Component {
 public:
  struct Setup {
    float depth = 0;
    double move_seconds = 0;
    /// From the beginning of one move to that of the next.
    double beat_seconds = 0;
  };
  explicit Bobbing(Setup setup) : setup_(setup) {}

  void Start();
  void Stop() { StopAllRoutines(); }
  /// Stops at the height where the scene put the node.
  void Reset();

 protected:
  void OnAttach() override { top_ = GetNode().Y(); }

 private:
  Routine MoveCloude();

  Setup setup_;
  float top_ = 0;
};

/// The row in the sky that gains a cloud for each word.
struct WordClouds {
  struct Cloud {
    Ref<Node> node;
    Ref<Label> label;
    Ref<Node> cloudePoint;
  };

  /// Hides them all in their places.
  void Reset() const;
  /// They come down, heavy with rain.
  void Sink() const;

  /// By question.
  std::vector<Cloud> cloudes;
  Ref<Node> cloudeRainPoint;
};

}  // namespace lyrabee::Rainy
