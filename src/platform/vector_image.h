#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/image.h"

namespace lyrabee::platform {

/// What a picture paints at one size: an image that holds all of it, and where that lies in the whole.
struct InkRaster {
  Image image;
  int left = 0;
  int top = 0;
};

/// An SVG picture. Making one only reads its size: the drawing itself is not looked at until it is shown.
/// Copies share their text and compare equal, and the renderer's caches go by that identity, so keep and
/// reuse a picture. The default one is empty and draws nothing. Usable from any thread.
class VectorImage {
 public:
  struct Data;

  VectorImage() = default;

  /// How much of its canvas a picture paints.
  enum class Coverage {
    kMost,
    /// A part cut from a larger picture, whose empty margins are worth finding before it is drawn.
    kLittle,
  };

  /// Empty when the text has no `<svg>` with a `viewBox`.
  static VectorImage FromText(std::string svg, Coverage coverage = Coverage::kMost);
  static VectorImage Load(const std::string& file);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const VectorImage&) const = default;

  const std::string& Text() const;
  /// The size of the canvas (the `viewBox`).
  Vec2 Size() const;
  /// The part of the canvas that is painted, from its top left. Dear: it draws the picture. The renderer
  /// leaves out empty margins by itself, so this is never needed for speed.
  Rect InkBounds() const;
  /// The whole canvas, stretched to the given size.
  Image Rasterize(int width, int height) const;
  /// As `Rasterize`, without the margins that no paint reaches, where it covers little of its canvas. Null
  /// when nothing is painted.
  InkRaster RasterizeInk(int width, int height) const;
  /// Learns where the paint of one that covers little of its canvas reaches, unless that is known: the
  /// first `RasterizeInk` does it as well. It reads the drawing, so call it off the main loop.
  void FindInk() const;
  /// The share of the canvas that its paint reaches, as far as is known so far.
  float KnownCoverage() const;

  /// For the platform layer's own use.
  const std::shared_ptr<const Data>& Shared() const { return data_; }

 private:
  std::shared_ptr<const Data> data_;
};

/// The `data-` attributes of an element, without that prefix.
using SvgData = std::map<std::string, std::string, std::less<>>;

struct SvgPart {
  std::string id;
  SvgData data;
  /// It carried `display="none"`; its image shows it all the same.
  bool hidden = false;
  /// This part alone, where it stands on the canvas of the whole.
  VectorImage image;
};

struct SvgParts {
  SvgData data;                ///< Of the `<svg>` element.
  std::vector<SvgPart> parts;  ///< In drawing order.
};

/// Cuts a picture into its top-level `<g id>` groups. A part may use the definitions and the shapes of
/// others. Where each part's paint reaches is found behind the frames.
SvgParts CutIntoParts(const VectorImage& whole);

enum class IconSet {
  kNoto,     ///< Coloured pictures on a canvas of 128.
  kMingCute  ///< White glyphs on a canvas of 24; tint them.
};

/// An installed icon by its name or alias; empty when there is none. Each call makes a new picture.
VectorImage FindIcon(IconSet set, std::string_view name);

}  // namespace lyrabee::platform
