#include "platform/drawing/silhouette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/drawing/qt_types.h"

namespace lyrabee::platform {
namespace {

/// Curves are cut into straight pieces twice as finely as Qt cuts them when it fills them.
constexpr qreal kFlattening = 2;

/// Takes in the squared distance of each pixel centre near a straight piece of outline from it. `nearest`
/// holds the pixels of `area`, row by row.
void TakeDistances(QPointF from, QPointF to, float reach, const QRect& area, std::vector<float>& nearest) {
  const auto ax = static_cast<float>(from.x());
  const auto ay = static_cast<float>(from.y());
  const auto ex = static_cast<float>(to.x()) - ax;
  const auto ey = static_cast<float>(to.y()) - ay;
  const float length = ex * ex + ey * ey;
  const float inverse = length > 0 ? 1 / length : 0;
  const float low_x = std::min(ax, ax + ex);
  const float high_x = std::max(ax, ax + ex);
  const float low_y = std::min(ay, ay + ey);
  const float high_y = std::max(ay, ay + ey);
  const int top = std::max(area.top(), static_cast<int>(std::floor(low_y - reach)));
  const int bottom = std::min(area.bottom(), static_cast<int>(std::ceil(high_y + reach)));
  for (int y = top; y <= bottom; ++y) {
    // A row farther from the piece's height meets a narrower stretch of the round reach around it.
    const float centre_y = static_cast<float>(y) + 0.5F;
    const float above = std::max({0.0F, low_y - centre_y, centre_y - high_y});
    if (above >= reach) continue;
    const float half = std::sqrt(reach * reach - above * above);
    const int left = std::max(area.left(), static_cast<int>(std::floor(low_x - half)));
    const int right = std::min(area.right(), static_cast<int>(std::ceil(high_x + half)));
    float* distances = &nearest[static_cast<std::size_t>(y - area.top()) * area.width()];
    const float py = centre_y - ay;
    for (int x = left; x <= right; ++x) {
      const float px = static_cast<float>(x) + 0.5F - ax;
      const float along = std::clamp((px * ex + py * ey) * inverse, 0.0F, 1.0F);
      const float dx = px - along * ex;
      const float dy = py - along * ey;
      float& distance = distances[x - area.left()];
      distance = std::min(distance, dx * dx + dy * dy);
    }
  }
}

/// Nothing beyond the letters' bounds and the reach around them is covered.
QRect InkBounds(const std::vector<QPainterPath>& shapes, const QTransform& to_pixels, qreal reach,
                QSize size) {
  QRectF bounds;
  for (const QPainterPath& shape : shapes) bounds |= to_pixels.mapRect(shape.boundingRect());
  const qreal margin = std::max(reach, 0.0) + 1;
  return bounds.adjusted(-margin, -margin, margin, margin).toAlignedRect().intersected(QRect(QPoint(), size));
}

}  // namespace

// The shapes themselves are filled by Qt. Their edge is the set of points within `reach` of an outline,
// which is what a round pen strokes; stroking a wide pen along curved letters is slow, so instead each pixel
// near an outline takes its distance from the nearest straight piece of it, and is covered as much as a
// pixel-wide step at that distance would cover it.
Silhouette::Silhouette(const std::vector<QPainterPath>& shapes, const QTransform& to_pixels, qreal reach,
                       QSize size)
    : ink_(InkBounds(shapes, to_pixels, reach, size)),
      letters_(ClearImage(size)),
      coverage_(static_cast<std::size_t>(ink_.width() + 2) * static_cast<std::size_t>(ink_.height() + 2)) {
  {
    QPainter painter(&letters_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(to_pixels);
    for (const QPainterPath& shape : shapes) painter.fillPath(shape, Qt::white);
  }
  const auto edge = static_cast<float>(std::max(reach, 0.0) + 0.5);
  std::vector<float> nearest(static_cast<std::size_t>(ink_.width()) * static_cast<std::size_t>(ink_.height()),
                             edge * edge);
  if (reach > 0) {
    const QTransform fine = to_pixels * QTransform::fromScale(kFlattening, kFlattening);
    for (const QPainterPath& shape : shapes) {
      for (const QPolygonF& outline : shape.toSubpathPolygons(fine)) {
        for (qsizetype i = 0; i < outline.size(); ++i) {
          TakeDistances(outline[i] / kFlattening, outline[(i + 1) % outline.size()] / kFlattening, edge, ink_,
                        nearest);
        }
      }
    }
  }
  for (int y = ink_.top(); y <= ink_.bottom(); ++y) {
    const auto* filled = reinterpret_cast<const QRgb*>(letters_.constScanLine(y)) + ink_.left();
    const float* distances = &nearest[static_cast<std::size_t>(y - ink_.top()) * ink_.width()];
    float* cover = &coverage_[Index(ink_.left(), y)];
    for (int i = 0; i < ink_.width(); ++i) {
      cover[i] = static_cast<float>(qAlpha(filled[i])) / 255;
      if (distances[i] < edge * edge)
        cover[i] = std::max(cover[i], std::min(edge - std::sqrt(distances[i]), 1.0F));
    }
  }
}

std::size_t Silhouette::Index(int x, int y) const {
  return static_cast<std::size_t>(y - ink_.top() + 1) * static_cast<std::size_t>(ink_.width() + 2) +
         static_cast<std::size_t>(x - ink_.left() + 1);
}

void Silhouette::PaintOver(QImage& image, QColor color, QPointF offset) const {
  // A move by a fraction of a pixel blends the four pixels around the point that lands on each one; the
  // blank border around the coverage stands for what lies beyond it.
  if (ink_.isEmpty()) return;
  const int step_x = static_cast<int>(std::floor(-offset.x()));
  const int step_y = static_cast<int>(std::floor(-offset.y()));
  const auto part_x = static_cast<float>(-offset.x() - step_x);
  const auto part_y = static_cast<float>(-offset.y() - step_y);
  const float weights[4] = {(1 - part_x) * (1 - part_y), part_x * (1 - part_y), (1 - part_x) * part_y,
                            part_x * part_y};
  const auto alpha = static_cast<float>(color.alphaF());
  // Blue first, as the pixels hold them; each is blended in sixteen bits of fraction.
  const std::uint32_t over[4] = {static_cast<std::uint32_t>(color.blue()),
                                 static_cast<std::uint32_t>(color.green()),
                                 static_cast<std::uint32_t>(color.red()), 255};
  constexpr float kWhole = 1 << 16;
  constexpr std::uint32_t kHalf = 1 << 15;
  const QRect reached =
      ink_.adjusted(-1, -1, 0, 0).translated(-step_x, -step_y).intersected(QRect(QPoint(), image.size()));
  for (int y = reached.top(); y <= reached.bottom(); ++y) {
    const float* upper = &coverage_[Index(reached.left() + step_x, y + step_y)];
    const float* lower = upper + ink_.width() + 2;
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y)) + reached.left();
    for (int i = 0; i < reached.width(); ++i) {
      const float cover = weights[0] * upper[i] + weights[1] * upper[i + 1] + weights[2] * lower[i] +
                          weights[3] * lower[i + 1];
      if (cover <= 0) continue;
      const auto share = static_cast<std::uint32_t>(std::min(cover * alpha, 1.0F) * kWhole);
      const std::uint32_t keep = (1U << 16) - share;
      QRgb blended = 0;
      for (int channel = 0; channel < 4; ++channel) {
        const std::uint32_t under = (pixels[i] >> (8 * channel)) & 0xFF;
        blended |= ((over[channel] * share + under * keep + kHalf) >> 16) << (8 * channel);
      }
      pixels[i] = blended;
    }
  }
}

}  // namespace lyrabee::platform
