#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QTransform>
#include <vector>

namespace lyrabee::platform {

/// How much of each pixel a set of shapes covers, together with a round edge around them, from 0 to 1.
class Silhouette {
 public:
  /// The shapes are mapped to pixels by `to_pixels`; the edge reaches `reach` pixels beyond them.
  Silhouette(const std::vector<QPainterPath>& shapes, const QTransform& to_pixels, qreal reach, QSize size);

  /// The shapes alone, in white until the caller paints them.
  QImage& Letters() { return letters_; }

  /// Lays the silhouette in one colour over what the image holds, moved by `offset` pixels.
  void PaintOver(QImage& image, QColor color, QPointF offset) const;

 private:
  /// Where a pixel's coverage is kept, with a blank pixel on every side of the covered ones.
  std::size_t Index(int x, int y) const;

  /// The pixels that may be covered at all.
  QRect ink_;
  QImage letters_;
  std::vector<float> coverage_;
};

}  // namespace lyrabee::platform
