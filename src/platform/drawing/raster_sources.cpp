/*
 * Wraps pictures, nine-slices and texts as sources for the raster cache, each with an identity to
 * key its rasters by and a closure that paints it at a given size. Building a source paints
 * nothing; the closure does so later, maybe on another thread, so it holds copies. A nine-slice
 * renders its whole picture at the scale of its borders, then lays the slices out in the result.
 */
#include "platform/drawing/raster_sources.h"

#include <QPainter>
#include <QtMath>

#include "platform/drawing/qt_types.h"
#include "platform/drawing/typesetting.h"

namespace lyrabee::platform {
namespace {

/// Where the three slices along one axis begin and end, in the picture and in the result.
struct Cuts {
  std::array<int, 4> from;
  std::array<int, 4> to;
};

// Corners keep their pixel size and only the middle stretches. Borders of 10 in a picture of 100,
// at scale 2 for a result of 300, give `from` 0, 20, 180, 200 and `to` 0, 20, 280, 300.
Cuts CutAxis(qreal first, qreal last, qreal picture_length, qreal scale, int result_length) {
  // Borders that do not fit shrink together.
  scale = std::min(scale, result_length / std::max(first + last, 1.0));
  const int head = qRound(first * scale);
  // Both borders may round up: two of 5 in a result of 5 have scale 0.5 and a head of 3, so the
  // tail is held to 2.
  const int tail = std::min(qRound(last * scale), result_length - head);
  // Leaves at least one pixel of the picture between the borders to stretch from.
  const int length = std::max(qRound(picture_length * scale), head + tail + 1);
  return {.from = {0, head, length - tail, length}, .to = {0, head, result_length - tail, result_length}};
}

/// Stretched to `size`, margins and all.
QImage WholeOf(const Artwork& artwork, QSize size) {
  if (const auto* bitmap = std::get_if<Image>(&artwork))
    return ToQt(bitmap->Scaled(size.width(), size.height()));
  return ToQt(std::get<VectorImage>(artwork).Rasterize(size.width(), size.height()));
}

QImage RasterizeNineSlice(const DrawPicture& picture, QSize size) {
  const QSizeF natural = SizeOf(picture.artwork);
  const Insets& borders = picture.borders;
  const qreal wide = size.width() / std::abs(picture.destination.width) * picture.border_scale;
  const qreal high = size.height() / std::abs(picture.destination.height) * picture.border_scale;
  const Cuts columns = CutAxis(borders.left, borders.right, natural.width(), wide, size.width());
  const Cuts rows = CutAxis(borders.top, borders.bottom, natural.height(), high, size.height());
  const QImage whole = WholeOf(picture.artwork, {columns.from.back(), rows.from.back()});

  const auto slice = [](const std::array<int, 4>& xs, const std::array<int, 4>& ys, int x, int y) {
    return QRect(xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]);
  };
  QImage image = ClearKeptImage(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const QRect from = slice(columns.from, rows.from, x, y);
      // A border of zero leaves its slices empty, and Qt takes a source size of zero to mean the
      // rest of the image.
      if (!from.isEmpty()) painter.drawImage(slice(columns.to, rows.to, x, y), whole, from);
    }
  }
  painter.end();
  return image;
}

}  // namespace

QSizeF SizeOf(const Artwork& artwork) {
  if (const auto* bitmap = std::get_if<Image>(&artwork)) return QSize(bitmap->Width(), bitmap->Height());
  const Vec2 size = std::get<VectorImage>(artwork).Size();
  return {size.x, size.y};
}

RasterSource SourceOf(const Artwork& artwork) {
  if (const auto* bitmap = std::get_if<Image>(&artwork)) {
    return {.identity = bitmap->Shared(),
            .native_size = {bitmap->Width(), bitmap->Height()},
            .rasterize = [image = *bitmap](QSize size) -> Rasterized {
              return {.image = ToQt(image.Scaled(size.width(), size.height()))};
            }};
  }
  const auto& picture = std::get<VectorImage>(artwork);
  return {.identity = picture.Shared(),
          .coverage = picture.KnownCoverage(),
          .rasterize = [picture](QSize size) -> Rasterized {
            const InkRaster ink = picture.RasterizeInk(size.width(), size.height());
            return {.image = ToQt(ink.image), .offset = {ink.left, ink.top}};
          }};
}

RasterSource SourceOf(const TextLayout& layout) {
  return {.identity = layout.Shared(),
          .rasterize = [layout](QSize size) -> Rasterized { return {.image = RasterizeText(layout, size)}; }};
}

RasterSource NineSliceOf(const DrawPicture& picture) {
  const auto [left, top, right, bottom] = picture.borders;
  // The plain picture has the same identity, so `variant` must hold whatever else
  // `RasterizeNineSlice` reads besides the size. A value left out would let two different
  // nine-slices share one raster.
  return {.identity = SourceOf(picture.artwork).identity,
          .variant = {picture.destination.width, picture.destination.height, left, top, right, bottom,
                      picture.border_scale},
          .rasterize = [picture](QSize size) -> Rasterized {
            return {.image = RasterizeNineSlice(picture, size)};
          }};
}

}  // namespace lyrabee::platform
