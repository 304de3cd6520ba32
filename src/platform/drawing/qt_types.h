#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/image.h"

// Between our value types and Qt's. Only the platform layer's source files include this folder's headers.

namespace lyrabee::platform {

struct Image::Data {
  /// `Format_RGB32` when opaque, else `Format_ARGB32_Premultiplied`: the two that Qt paints fastest.
  QImage pixels;
  std::string name;
  /// The same pixels with straight alpha, kept only when some wholly clear ones carry a colour, which
  /// premultiplied pixels cannot hold. A PNG is written from these.
  QImage straight;
};

inline QPointF ToQt(Vec2 point) { return {point.x, point.y}; }
inline QRectF ToQt(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline QTransform ToQt(const Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
inline QString ToQt(std::string_view text) { return QString::fromUtf8(text); }
inline QImage ToQt(const Image& image) { return image ? image.Shared()->pixels : QImage(); }

inline QColor ToQt(Color color) {
  const auto unit = [](float value) { return std::clamp(value, 0.0F, 1.0F); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline Vec2 FromQt(QPointF point) { return {point.x(), point.y()}; }

inline Rect FromQt(const QRectF& rect) {
  return {static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
          static_cast<float>(rect.height())};
}

Image FromQt(QImage pixels);

/// A transparent image to paint on.
inline QImage ClearImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

/// Pixels that are kept a while, such as a picture's raster. Large ones get pages of their own, which go back
/// to the system as soon as the image goes. In the heap, a raster made on one of the painting threads takes
/// space in that thread's arena that only the threads of the same arena can use again once it is freed, and
/// what a screen's rasters left there lingered beside the next screen's: through a game in a window of
/// 1280 x 720 the program's peak was some 12 MB higher.
QImage KeptImage(QSize size, QImage::Format format);
/// A transparent one, to paint on.
QImage ClearKeptImage(QSize size);
/// Part of an image, as a kept one.
QImage KeptCopy(const QImage& image, const QRect& part);

/// The smallest rectangle that holds every pixel that is not quite transparent.
QRect PaintedArea(const QImage& image);

}  // namespace lyrabee::platform
