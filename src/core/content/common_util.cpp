/*
 * Calculates random positions and angles, and scales and merges pictures. Picture work goes
 * through Canvas, a copy of the image with colours as floats and y running upwards, which is
 * turned back into an image at the end. The merge functions copy both pictures before they blend
 * and replace `tex_base` last, so the two arguments may be the same picture.
 */
#include "core/content/common_util.h"

#include <vector>

#include "engine/random.h"

namespace lyrabee::CommonUtil {
namespace {

using platform::Image;

constexpr float kAngleOffset = 270;

/// Pixels that can be written to, counted from the bottom left.
class Canvas {
 public:
  // Negative sizes become 0. The pixel count uses the members because the parameters of the same
  // name are not yet corrected.
  Canvas(int width, int height)
      : width(std::max(width, 0)),
        height(std::max(height, 0)),
        pixels_(static_cast<std::size_t>(this->width) * this->height) {}

  explicit Canvas(const Image& image) : Canvas(image.Width(), image.Height()) {
    // The image counts its rows from the top, the canvas from the bottom.
    Fill([&](int x, int y) { return image.PixelAt(x, height - 1 - y); });
  }

  template <class ColorAt>
  void Fill(ColorAt color_at) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels_[Index(x, y)] = color_at(x, y);
    }
  }

  /// Clear outside the canvas.
  Color At(int x, int y) const { return Holds(x, y) ? pixels_[Index(x, y)] : kTransparent; }

  /// Bilinear; `u` and `v` run from 0 to 1 across the canvas, and its edges repeat beyond it.
  Color Sample(float u, float v) const {
    // Pixel centres lie at halves, hence the 0.5. On a width of 4, `u` = 0.5 gives 1.5, an equal
    // mix of pixels 1 and 2; `u` = 0 would give -0.5 and is held at the first pixel.
    const float x = std::max(u * static_cast<float>(width) - 0.5F, 0.0F);
    const float y = std::max(v * static_cast<float>(height) - 0.5F, 0.0F);
    const int left = static_cast<int>(x);
    const int right = std::min(left + 1, width - 1);
    const auto row = [&](int at) { return Lerp(At(left, at), At(right, at), x - std::floor(x)); };
    const int below = static_cast<int>(y);
    return Lerp(row(below), row(std::min(below + 1, height - 1)), y - std::floor(y));
  }

  /// The opaque average of the pixels that `box` touches.
  Color Average(const Rect& box) const {
    const Rect inside = box.Intersection(Rect::Between({}, {width, height}));
    Color average;
    float count = 0;
    // Starts are rounded down and ends up: a box from 1.5 to 3.2 takes in pixels 1, 2 and 3. They
    // weigh the same, however little of them is covered.
    for (int y = static_cast<int>(inside.y); y < static_cast<int>(std::ceil(inside.Max().y)); ++y) {
      for (int x = static_cast<int>(inside.x); x < static_cast<int>(std::ceil(inside.Max().x)); ++x) {
        // A running mean: the n-th pixel moves the average by 1/n of the difference. Values 3, 6
        // and 9 give 3, then 4.5, then 6. The first one replaces the starting colour completely.
        average = Lerp(average, At(x, y), 1 / ++count);
      }
    }
    return average.WithAlpha(1);
  }

  void Blend(int x, int y, Color color) {
    // Pixels that fall outside are dropped, so a sticker may hang over the edge.
    if (Holds(x, y)) pixels_[Index(x, y)] = Lerp(At(x, y), color, color.a);
  }

  Image ToImage() const {
    std::vector<std::uint8_t> bytes;
    for (const Color& color : pixels_) {
      for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Clamped first, because a value beyond 0 to 255 would wrap around in a byte.
        bytes.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)));
      }
    }
    // A canvas without pixels becomes an empty image, and no data is passed on. `width * 4` is the
    // length of a row in bytes.
    return bytes.empty()
               ? Image()
               : Image::FromPixels(width, height, bytes.data(), width * 4, platform::PixelFormat::kRgba);
  }

  // Declared before `pixels_`, as the constructor takes its size from these two and members are
  // initialised in order of declaration.
  const int width;
  const int height;

 private:
  bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // At a size of 4 by 3, the pixel (1, 0) at the bottom is number 2 * 4 + 1 = 9.
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(height - 1 - y) * width + x; }

  std::vector<Color> pixels_;  ///< Rows from the top, as an image has them.
};

/// Calls `visit` with each whole offset from a corner of `rect` that lies within its size.
template <class Visit>
void ForEachOffset(const Rect& rect, Visit visit) {
  // A width of 2.5 gives the offsets 0, 1 and 2; a size of 0 or less gives none.
  for (int j = 0; static_cast<float>(j) < rect.height; ++j) {
    for (int i = 0; static_cast<float>(i) < rect.width; ++i) visit(i, j);
  }
}

}  // namespace

Vec2 GetRandRangePos(Vec2 basePos, int range) {
  const int dx = Random::Range(-range, range);
  const int dy = Random::Range(-range, range);
  return basePos + Vec2(dx, dy);
}

float GetAngle(Vec2 pos_1, Vec2 pos_2) {
  const Vec2 offset = pos_1 - pos_2;
  // atan2 measures from the right, anticlockwise. Straight up is 90, which becomes 360, a full
  // turn; to the right is 0, which becomes 270.
  return Degrees(std::atan2(offset.y, offset.x)) + kAngleOffset;
}

Image ScaleTexture(const Image& source, int targetWidth, int targetHeight) {
  const Canvas from(source);
  Canvas to(targetWidth, targetHeight);
  const Vec2 size(targetWidth, targetHeight);
  to.Fill([&](int x, int y) {
    const Vec2 at(x, y);
    return from.Sample(at.x / size.x, at.y / size.y).WithAlpha(1);
  });
  return to.ToImage();
}

Image ResizeTexture(const Image& source, int xWidth, int xHeight) {
  const Canvas from(source);
  Canvas to(xWidth, xHeight);
  // Source pixels per target pixel: 100 shrunk to 25 gives 4. The lower bound of 1 avoids a
  // division by zero for an empty target.
  const Vec2 ratio(1.0 * from.width / std::max(xWidth, 1), 1.0 * from.height / std::max(xHeight, 1));
  to.Fill([&](int x, int y) { return from.Average(Rect::Around(Vec2(x, y) * ratio, ratio)); });
  return to.ToImage();
}

void MergeTexture(Image& tex_base, const Image& tex_add) {
  Canvas base(tex_base);
  const Canvas add(tex_add);
  ForEachOffset(Rect::Between({}, {add.width, add.height}),
                [&](int x, int y) { base.Blend(x, y, add.At(x, y)); });
  tex_base = base.ToImage();
}

void MergeTextureByRects(Image& tex_base, const Image& tex_add, std::span<const Rect> arStickerRect) {
  Canvas base(tex_base);
  const Canvas add(tex_add);
  for (const Rect& rect : arStickerRect) {
    const int left = static_cast<int>(rect.x);
    const int top = static_cast<int>(rect.y);
    // Nothing is scaled. Where the rectangle is larger than `tex_add`, At gives a clear colour and
    // the blend changes nothing. With a rectangle at y = 100, the bottom row of `tex_add` lands on
    // 100 and the next one on 99.
    ForEachOffset(rect, [&](int i, int j) { base.Blend(left + i, top - j, add.At(i, j)); });
  }
  tex_base = base.ToImage();
}

void MergeTextureByRects(Image& tex_base, const Image& tex_add, const Rect& stickerRect) {
  Canvas base(tex_base);
  const Canvas add(tex_add);
  const int left = static_cast<int>(stickerRect.x);
  // Turns a distance from the top into a canvas row: in a base 200 high, y = 30 becomes 169.
  const int top = base.height - 1 - static_cast<int>(stickerRect.y);
  ForEachOffset(stickerRect,
                [&](int i, int j) { base.Blend(left + i, top - j, add.At(i, add.height - 1 - j)); });
  tex_base = base.ToImage();
}

}  // namespace lyrabee::CommonUtil
