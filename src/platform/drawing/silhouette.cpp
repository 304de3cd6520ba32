#include "platform/drawing/silhouette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/drawing/qt_types.h"

namespace lyrabee::platform {
namespace {

/// Curves are cut into straight pieces twice as finely as Qt cuts them when it fills them.
constexpr qreal kFlattening = 2;

/// Takes in the squared distance of each pixel centre near a straight piece of outline from it.
void TakeDistances(QPointF from, QPointF to, float reach, int width, int height,
                   std::vector<float>& nearest) {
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
  const int top = std::max(0, static_cast<int>(std::floor(low_y - reach)));
  const int bottom = std::min(height - 1, static_cast<int>(std::ceil(high_y + reach)));
  for (int y = top; y <= bottom; ++y) {
    // A row farther from the piece's height meets a narrower stretch of the round reach around it.
    const float centre_y = static_cast<float>(y) + 0.5F;
    const float above = std::max({0.0F, low_y - centre_y, centre_y - high_y});
    if (above >= reach) continue;
    const float half = std::sqrt(reach * reach - above * above);
    const int left = std::max(0, static_cast<int>(std::floor(low_x - half)));
    const int right = std::min(width - 1, static_cast<int>(std::ceil(high_x + half)));
    float* distances = &nearest[static_cast<std::size_t>(y) * width];
    const float py = centre_y - ay;
    for (int x = left; x <= right; ++x) {
      const float px = static_cast<float>(x) + 0.5F - ax;
      const float along = std::clamp((px * ex + py * ey) * inverse, 0.0F, 1.0F);
      const float dx = px - along * ex;
      const float dy = py - along * ey;
      distances[x] = std::min(distances[x], dx * dx + dy * dy);
    }
  }
}

}  // namespace

// The shapes themselves are filled by Qt. Their edge is the set of points within `reach` of an outline,
// which is what a round pen strokes; stroking a wide pen along curved letters is slow, so instead each pixel
// near an outline takes its distance from the nearest straight piece of it, and is covered as much as a
// pixel-wide step at that distance would cover it.
Silhouette::Silhouette(const std::vector<QPainterPath>& shapes, const QTransform& to_pixels, qreal reach,
                       QSize size)
    : width_(size.width()),
      height_(size.height()),
      coverage_(Index(width_, height_) + 1),
      letters_(ClearImage(size)) {
  {
    QPainter painter(&letters_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(to_pixels);
    for (const QPainterPath& shape : shapes) painter.fillPath(shape, Qt::white);
  }
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(letters_.constScanLine(y));
    float* cover = &coverage_[Index(0, y)];
    for (int x = 0; x < width_; ++x) cover[x] = static_cast<float>(qAlpha(row[x])) / 255;
  }
  if (reach > 0) {
    const auto edge = static_cast<float>(reach + 0.5);
    std::vector<float> nearest(static_cast<std::size_t>(width_) * height_, edge * edge);
    const QTransform fine = to_pixels * QTransform::fromScale(kFlattening, kFlattening);
    for (const QPainterPath& shape : shapes) {
      for (const QPolygonF& outline : shape.toSubpathPolygons(fine)) {
        for (qsizetype i = 0; i < outline.size(); ++i) {
          TakeDistances(outline[i] / kFlattening, outline[(i + 1) % outline.size()] / kFlattening, edge,
                        width_, height_, nearest);
        }
      }
    }
    for (int y = 0; y < height_; ++y) {
      const float* distances = &nearest[static_cast<std::size_t>(y) * width_];
      float* cover = &coverage_[Index(0, y)];
      for (int x = 0; x < width_; ++x) {
        if (distances[x] < edge * edge)
          cover[x] = std::max(cover[x], std::min(edge - std::sqrt(distances[x]), 1.0F));
      }
    }
  }
  // What is left blank is skipped when painting.
  for (int y = 0; y < height_; ++y) {
    const float* cover = &coverage_[Index(0, y)];
    const float* end = cover + width_;
    const auto* first = std::find_if(cover, end, [](float value) { return value > 0; });
    if (first == end) continue;
    const auto last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                                   [](float value) { return value > 0; });
    const QRect row(QPoint(static_cast<int>(first - cover), y),
                    QPoint(static_cast<int>(last.base() - cover) - 1, y));
    ink_ = ink_.isEmpty() ? row : ink_.united(row);
  }
}

std::size_t Silhouette::Index(int x, int y) const {
  return static_cast<std::size_t>(y + 1) * (width_ + 2) + static_cast<std::size_t>(x + 1);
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
  // Premultiplied channels, blue first, as the pixels hold them.
  const float over[4] = {static_cast<float>(color.blueF()) * alpha * 255,
                         static_cast<float>(color.greenF()) * alpha * 255,
                         static_cast<float>(color.redF()) * alpha * 255, alpha * 255};
  const QRect reached =
      ink_.adjusted(-1, -1, 0, 0).translated(-step_x, -step_y).intersected(QRect(QPoint(), image.size()));
  for (int y = reached.top(); y <= reached.bottom(); ++y) {
    const float* upper = &coverage_[Index(reached.left() + step_x, y + step_y)];
    const float* lower = upper + width_ + 2;
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y)) + reached.left();
    for (int i = 0; i < reached.width(); ++i) {
      const float cover = weights[0] * upper[i] + weights[1] * upper[i + 1] + weights[2] * lower[i] +
                          weights[3] * lower[i + 1];
      if (cover <= 0) continue;
      const float keep = 1 - cover * alpha;
      QRgb blended = 0;
      for (int channel = 0; channel < 4; ++channel) {
        const auto under = static_cast<float>((pixels[i] >> (8 * channel)) & 0xFF);
        blended |= static_cast<QRgb>(over[channel] * cover + under * keep + 0.5F) << (8 * channel);
      }
      pixels[i] = blended;
    }
  }
}

}  // namespace lyrabee::platform
