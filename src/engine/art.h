#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "platform/draw_list.h"

namespace lyrabee {

/// Colours of an SVG to exchange, so that one drawing serves in several tones.
struct ColorSwap {
  Color from;
  Color to;
};
using ColorSwaps = std::vector<ColorSwap>;

/// Something to show: a drawing from assets/, an installed icon, or a bitmap. A shared value; the default
/// one draws nothing.
class Art {
 public:
  Art() = default;
  /// "games/train/engine" is assets/games/train/engine.svg; "noto:cat" and "glyph:home-4-fill" are icons.
  /// A name that does not exist is logged, and draws nothing.
  Art(std::string name, const ColorSwaps& swaps = {});
  Art(const char* name) : Art(std::string(name)) {}
  Art(const platform::Image& image);
  Art(const platform::VectorImage& drawing, std::string name);

  /// "prefix_1", "prefix_2" and so on, as far as they exist.
  static std::vector<Art> Frames(const std::string& prefix);

  explicit operator bool() const { return size_ != Vec2{}; }
  bool operator==(const Art& other) const { return artwork_ == other.artwork_; }

  const std::string& Name() const { return name_; }
  /// In design pixels, as drawn.
  Vec2 Size() const { return size_; }
  const platform::Artwork& Artwork() const { return artwork_; }

 private:
  platform::Artwork artwork_;
  std::string name_;
  Vec2 size_;
};

/// The drawing behind an `Art` name, read once for each set of swaps.
platform::VectorImage LoadDrawing(const std::string& name, const ColorSwaps& swaps = {});

}  // namespace lyrabee
