#pragma once

#include "engine/art.h"
#include "engine/graphic.h"

namespace lyrabee {

/// Small pictures that fly out of the node's rectangle, in bursts or as a stream. They live in the node's
/// space, and go when it is hidden. A stream is scenery: each of its particles shows a new step only once it
/// has changed enough to be seen, on the frames of idle motion, and one that is not turned keeps to whole
/// pixels of the screen.
class Particles : public Graphic {
 public:
  /// Each particle draws its own value from such a span.
  struct Span {
    double min = 0;
    double max = min;
  };
  struct Setup {
    /// Each particle takes one of the pictures and one of the tints.
    std::vector<Art> arts;
    std::vector<Color> tints{kWhite};
    /// How many burst out whenever the node is shown.
    int burst = 0;
    /// How many a second stream out.
    double rate = 0;
    /// A stream that is already in full flow when it is shown, as rain or snow should be.
    bool prewarm = false;
    Span seconds{0.8, 1.2};
    Span speed{200, 500};
    /// Counter-clockwise from the right.
    Span degrees{0, 360};
    Span scale{0.6, 1};
    /// The scale at the end of a life, as a multiple of that at its beginning.
    double growth = 1;
    /// Degrees a second.
    Span spin{0, 0};
    Vec2 gravity;
    /// The share of its speed that a particle loses in a second, roughly.
    double drag = 0;
    bool unscaled = false;
  };
  explicit Particles(Setup setup) : setup_(std::move(setup)) {}

  void Burst(int count);
  /// Stops or restarts the stream; those under way fly on.
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  int Count() const { return static_cast<int>(particles_.size()); }

  void Draw(Canvas& canvas) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override { particles_.clear(); }
  void OnUpdate() override;

 private:
  struct Particle {
    const Art* art;
    Color tint;
    Vec2 position;
    Vec2 velocity;
    float scale;
    float spin;
    float rotation;
    float life;
    float age = 0;
    /// Where and how it is drawn, in the node's canvas, until it shows its next step.
    Affine shown;
    float shown_alpha = 0;
    bool has_shown = false;
  };

  void Advance(float seconds);
  /// Gives each particle that has changed visibly, or every one, its new look.
  void Show(bool every_one);
  Affine Placement(const Particle& particle) const;
  static float Alpha(const Particle& particle);

  Setup setup_;
  std::vector<Particle> particles_;
  double owed_ = 0;
  bool emitting_ = true;
  bool just_shown_ = false;
};

}  // namespace lyrabee
