#pragma once

#include "engine/art.h"
#include "engine/graphic.h"

namespace lyrabee {

using platform::FillFrom;

/// Shows an `Art` in its node's rectangle. A node without a size takes that of the first art it is given.
class Picture : public Graphic {
 public:
  enum class Fit {
    kStretch,
    kContain,  ///< Keeps the shape, and shows all of the art.
    kCover,    ///< Keeps the shape, and crops the art.
  };
  struct Setup {
    Art art;
    Fit fit = Fit::kStretch;
    /// The edges of a nine-slice, which keep their size while the middle stretches.
    Insets slice;
    float slice_scale = 1;
  };
  Picture() = default;
  explicit Picture(Art art) : setup_{std::move(art)} {}
  explicit Picture(Setup setup) : setup_(std::move(setup)) {}

  const Art& GetArt() const { return setup_.art; }
  void SetArt(Art art);
  void SetSizeFromArt() { GetNode().SetSize(setup_.art.Size()); }

  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount) { fill_amount_ = Clamp01(amount); }
  void SetFillFrom(FillFrom side) { fill_from_ = side; }
  /// Mirrors the art and, unlike a turn of the node, leaves the children alone.
  void SetFlip(bool horizontal, bool vertical = false) { flip_ = {horizontal ? -1 : 1, vertical ? -1 : 1}; }
  /// The part shown, as shares of the art from its top left. Beyond 0 to 1 the art repeats.
  Rect TextureRect() const { return texture_rect_; }
  void SetTextureRect(Rect rect) { texture_rect_ = rect; }

  void Draw(Canvas& canvas) const override;

 protected:
  void OnAttach() override { SetArt(setup_.art); }

 private:
  Setup setup_;
  Rect texture_rect_{0, 0, 1, 1};
  Vec2 flip_{1, 1};
  float fill_amount_ = 1;
  FillFrom fill_from_ = FillFrom::kLeft;
};

/// Fills its node's rectangle with its tint.
class Swatch : public Graphic {
 public:
  explicit Swatch(Color color, float corner_radius = 0) : corner_radius_(corner_radius) { SetTint(color); }

  void Draw(Canvas& canvas) const override;

 private:
  float corner_radius_;
};

}  // namespace lyrabee
