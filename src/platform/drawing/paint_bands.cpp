#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>
#include <deque>
#include <limits>
#include <map>

#include "platform/drawing/damage.h"
#include "platform/drawing/paint_plan.h"
#include "platform/drawing/parallel.h"
#include "platform/drawing/qt_types.h"

namespace lyrabee::platform {
namespace {

/// A band of a 1080p frame stays in a core's cache while its layers go on. Bands do not depend on the
/// number of threads, and so neither does the picture.
constexpr int kBandHeight = 68;
/// A change smaller than this many pixels squared is painted on the calling thread.
constexpr int kSmallChange = 320;

QPainterPath OutlineOf(const Shape& shape) {
  QPainterPath path;
  if (shape.sweep != 0) {
    const QSizeF reach = shape.rect.size() / 2;  // a sector's arc passes outside the corners
    path.moveTo(shape.rect.center());
    path.arcTo(shape.rect.adjusted(-reach.width(), -reach.height(), reach.width(), reach.height()), 90,
               shape.sweep);
    path.closeSubpath();
  } else if (shape.ellipse) {
    path.addEllipse(shape.rect);
  } else {
    const QRectF rect = shape.rect.normalized();
    const qreal radius = std::min({shape.corner_radius, rect.width() / 2, rect.height() / 2});
    path.addRoundedRect(rect, radius, radius);
  }
  return QTransform(shape.to_target).map(path);
}

/// The part of a shape's outline that lies in `area`. The rasteriser's work grows with the whole outline, and
/// a turned clip may reach far beyond the band that it is painted in; the cut edges fall on whole pixels.
QPainterPath OutlineWithin(const Shape& shape, const QRect& area) {
  const bool plain = shape.sweep == 0 && !shape.ellipse && shape.corner_radius <= 0;
  if (!plain) return OutlineOf(shape);
  const QPolygonF corners = QTransform(shape.to_target).map(QPolygonF(shape.rect.normalized()));
  QPainterPath path;
  path.addPolygon(corners.intersected(QPolygonF(QRectF(area))));
  return path;
}

/// The part of `band` whose pixels a shape's antialiased edge may touch, rows from side to side: as wide as
/// the shape is within the band's rows, for a turned rectangle; the whole band for any other shape.
QRect ReachWithin(const Shape& shape, const QRect& band) {
  if (shape.sweep != 0 || shape.ellipse || shape.corner_radius > 0) return band;
  const QRectF rect = shape.rect.normalized();
  const QTransform to_target(shape.to_target);
  const std::array corners{to_target.map(rect.topLeft()), to_target.map(rect.topRight()),
                           to_target.map(rect.bottomRight()), to_target.map(rect.bottomLeft())};
  const qreal top = band.top();
  const qreal bottom = band.bottom() + 1;
  qreal left = std::numeric_limits<qreal>::max();
  qreal right = std::numeric_limits<qreal>::lowest();
  const auto take = [&](qreal x) {
    left = std::min(left, x);
    right = std::max(right, x);
  };
  // Within the rows, its outline reaches farthest at a corner there or where an edge crosses their ends.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const QPointF a = corners[i];
    const QPointF b = corners[(i + 1) % corners.size()];
    if (a.y() >= top && a.y() <= bottom) take(a.x());
    for (const qreal y : {top, bottom}) {
      if ((a.y() - y) * (b.y() - y) < 0) take(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
    }
  }
  if (left > right) return {};
  return QRect(QPoint(qFloor(left) - 1, band.top()), QPoint(qCeil(right) + 1, band.bottom())) & band;
}

/// Leads from the unit triangle onto the given one.
QTransform OntoTriangle(QPointF a, QPointF b, QPointF c) {
  return {b.x() - a.x(), b.y() - a.y(), c.x() - a.x(), c.y() - a.y(), a.x(), a.y()};
}

bool Hides(const PaintStep& step, const QRect& area) {
  // Asked of every step for every part painted: what is cheapest to rule out goes first.
  if (step.opacity < 1 || !step.bounds.contains(area)) return false;
  if (const auto* fill = std::get_if<FillStep>(&step.what)) {
    return fill->color.alpha() == 255 && fill->shape.IsUprightRect();
  }
  const auto* placed = std::get_if<PlacedRaster>(&step.what);
  if (placed == nullptr || placed->raster->image.format() != QImage::Format_RGB32) return false;
  const QTransform to_target = placed->to_target;
  return to_target.type() <= QTransform::TxScale &&
         to_target.mapRect(QRectF(placed->raster->image.rect())).contains(area);
}

/// Paints steps onto an image that stands for one area of the target.
class AreaPainter {
 public:
  /// The image's top left stands for `origin` in the target. One painter serves every area of the image.
  AreaPainter(const PaintPlan& plan, QImage& image, QPoint origin)
      : plan_(plan),
        painter_(&image),
        from_target_(QTransform::fromTranslate(-origin.x(), -origin.y())),
        whole_(origin, image.size()),
        area_(whole_) {
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.setPen(Qt::NoPen);
  }

  /// Paints the steps from `begin` to `end`, and nothing outside `area`.
  void Paint(const QRect& area, std::size_t begin, std::size_t end) {
    area_ = area;
    painter_.resetTransform();
    if (area == whole_) {
      painter_.setClipping(false);
    } else {
      painter_.setClipRect(area.translated(-whole_.topLeft()));
    }
    PaintSteps(begin, end);
  }

 private:
  void PaintSteps(std::size_t begin, std::size_t end) {
    for (std::size_t index = begin; index < end;) {
      const PaintStep& step = plan_[index++];
      const auto* clip = std::get_if<BeginClipStep>(&step.what);
      if (step.bounds.intersects(area_)) {
        std::visit([&](const auto& what) { PaintOne(what, step); }, step.what);
      }
      if (clip != nullptr) index = clip->end;
    }
  }

  void Prepare(const QTransform& to_target, qreal opacity, bool antialias) {
    painter_.setTransform(QTransform(to_target) * from_target_);
    painter_.setOpacity(opacity);
    painter_.setRenderHint(QPainter::Antialiasing, antialias);
  }

  void PaintOne(const PlacedRaster& placed, const PaintStep& step) {
    const Raster& raster = *placed.raster;
    const QTransform to_target = placed.to_target;
    if (raster.image.isNull() ||
        !to_target.mapRect(QRectF(raster.offset, raster.image.size())).intersects(area_))
      return;
    Prepare(to_target, step.opacity, raster.hard_edges && to_target.type() > QTransform::TxScale);
    painter_.drawImage(raster.offset, raster.image);
  }

  void PaintOne(const FillStep& fill, const PaintStep& step) {
    const bool plain = fill.shape.IsUprightRect();
    Prepare({}, step.opacity, !plain);
    if (plain) {
      painter_.fillRect(step.bounds, fill.color);
    } else {
      painter_.fillPath(OutlineOf(fill.shape), fill.color);
    }
  }

  void PaintOne(const MeshStep& mesh, const PaintStep& step) {
    const Raster& raster = *mesh.raster;
    if (raster.image.isNull()) return;
    Prepare({}, step.opacity, false);  // antialiased triangles would show their seams
    // A brush repeats, so it needs the margins that were trimmed off.
    const QRect whole(-raster.offset, raster.size);
    QBrush texture(whole == raster.image.rect() ? raster.image : raster.image.copy(whole));
    const QTransform to_target = mesh.to_target;
    const auto corner = [&](const MeshVertex& vertex) { return to_target.map(ToQt(vertex.position)); };
    // A raster made for a flipped copy is mirrored.
    const auto texel = [&](const MeshVertex& vertex) {
      const qreal u = raster.mirrored_x ? 1 - qreal{vertex.uv.x} : qreal{vertex.uv.x};
      const qreal v = raster.mirrored_y ? 1 - qreal{vertex.uv.y} : qreal{vertex.uv.y};
      return QPointF(u * raster.size.width(), v * raster.size.height());
    };
    for (const auto& [a, b, c, light] : mesh.mesh->triangles) {
      const QPolygonF corners{corner(a), corner(b), corner(c)};
      if (!corners.boundingRect().intersects(area_)) continue;
      texture.setTransform(OntoTriangle(texel(a), texel(b), texel(c)).inverted() *
                           OntoTriangle(corners[0], corners[1], corners[2]));
      painter_.setBrush(texture);
      painter_.drawConvexPolygon(corners);
      if (light >= 1) continue;
      painter_.setBrush(ToQt(Color{0, 0, 0, 1 - light}));
      painter_.drawConvexPolygon(corners);
    }
  }

  void PaintOne(const BeginClipStep& clip, const PaintStep& step) {
    const auto first = static_cast<std::size_t>(&step - plan_.data()) + 1;
    const QRect inside = step.bounds & area_;
    if (clip.shape.IsUprightRect()) {
      Prepare({}, 1, false);
      painter_.save();
      painter_.setClipRect(inside, Qt::IntersectClip);
      const QRect outer = std::exchange(area_, inside);
      PaintSteps(first, clip.end);
      area_ = outer;
      painter_.restore();
      return;
    }
    // Qt's clips have jagged edges, so the content goes on a layer that then fills the outline. The layer
    // and the outline are the same whichever part of the image is painted, which keeps their pixels alike,
    // and so one layer serves every part. The layer takes in only the outline's own stretch of the band: a
    // page turned beside a fold would otherwise be painted whole, for its part beyond the fold to be thrown
    // away.
    const QRect layered = step.bounds & whole_ & ReachWithin(clip.shape, whole_);
    if (layered.isEmpty()) return;
    QImage& layer = layers_[first];
    if (layer.isNull()) {
      layer = ClearImage(layered.size());
      AreaPainter(plan_, layer, layered.topLeft()).Paint(layered, first, clip.end);
    }
    QBrush content(layer);
    content.setTransform(QTransform::fromTranslate(layered.x(), layered.y()));
    Prepare({}, 1, true);
    painter_.save();
    painter_.setClipRect(inside, Qt::IntersectClip);
    painter_.fillPath(OutlineWithin(clip.shape, layered), content);
    painter_.restore();
  }

  const PaintPlan& plan_;
  QPainter painter_;
  QTransform from_target_;
  /// What the image stands for.
  QRect whole_;
  /// What can be reached through the open clips.
  QRect area_;
  /// The layers of turned and rounded clips, by their first step.
  std::map<std::size_t, QImage> layers_;
};

/// The last step outside any clip that hides all before it in the area.
std::optional<std::size_t> LastCover(const PaintPlan& plan, const QRect& area) {
  std::optional<std::size_t> cover;
  for (std::size_t index = 0; index < plan.size();) {
    if (Hides(plan[index], area)) cover = index;
    const auto* clip = std::get_if<BeginClipStep>(&plan[index].what);
    index = clip != nullptr ? clip->end : index + 1;
  }
  return cover;
}

/// Paints the part of `area` in the band that `strip` holds afresh, starting from `below` where it is given.
void PaintBand(const PaintPlan& plan, QRgb fill, QImage& strip, const QPoint& origin, const QRegion& area,
               const QRect& band, const Backdrop* below) {
  uchar* const bits = strip.bits();
  const qsizetype line = strip.bytesPerLine();
  AreaPainter painter(plan, strip, origin);
  for (const QRect& part : area& band) {
    const std::optional<std::size_t> cover = LastCover(plan, part);
    std::size_t first = cover.value_or(0);
    for (int y = part.top(); y <= part.bottom(); ++y) {
      auto* const row = reinterpret_cast<QRgb*>(bits + (y - origin.y()) * line);
      if (below != nullptr && first < below->end) {
        const auto* kept = reinterpret_cast<const QRgb*>(below->pixels.constScanLine(y));
        std::copy(kept + part.left(), kept + part.right() + 1, row + part.left());
      } else if (!cover) {
        std::fill(row + part.left(), row + part.right() + 1, fill);
      }
    }
    if (below != nullptr) first = std::max(first, below->end);
    painter.Paint(part, first, plan.size());
  }
}

/// An image over the rows of `band` of `image`, which paints on its pixels.
QImage StripOf(QImage& image, const QRect& band) {
  return {image.bits() + band.y() * image.bytesPerLine(), band.width(), band.height(), image.bytesPerLine(),
          image.format()};
}

}  // namespace

bool BandImages::IsOver(const Band& band, const QImage& image) {
  return band.bits == image.constBits() && band.line == image.bytesPerLine() &&
         band.format == image.format() && band.rect.width() == image.width() &&
         band.rect.bottom() < image.height();
}

void BandImages::KeepOnly(const QImage& image, const QImage* other) {
  std::erase_if(bands_, [&](const Band& band) {
    return !IsOver(band, image) && (other == nullptr || !IsOver(band, *other));
  });
}

QImage& BandImages::Over(QImage& image, const QRect& band) {
  for (Band& kept : bands_) {
    if (IsOver(kept, image) && kept.rect == band) return kept.image;
  }
  QImage strip = StripOf(image, band);  // first, since it may detach the image
  return bands_
      .emplace_back(Band{image.constBits(), image.bytesPerLine(), image.format(), band, std::move(strip)})
      .image;
}

void Paint(const PaintPlan& plan, QColor background, QImage& image, const QRegion& area, Backdrop* below,
           const BackdropChange& renew, BandImages* kept) {
  // The pixel that filling the whole image would give, so that a part filled alone matches.
  QImage sample(1, 1, image.format());
  sample.fill(background);
  const QRgb fill = *reinterpret_cast<const QRgb*>(sample.constBits());
  const bool renewing = below != nullptr && renew.steps != nullptr && !renew.area.isEmpty();
  // Taken on the calling thread, and shared by the bands: each paints rows of its own. A copy of an image
  // would be painted on apart, so they are only pointed to.
  struct Band {
    QRect rect;
    QImage* strip;
    QImage* backdrop;
  };
  std::deque<QImage> made;
  if (kept != nullptr) kept->KeepOnly(image, below != nullptr ? &below->pixels : nullptr);
  const auto strip = [&](QImage& of, const QRect& band) {
    return kept != nullptr ? &kept->Over(of, band) : &made.emplace_back(StripOf(of, band));
  };
  std::vector<Band> bands;
  for (int top = 0; top < image.height(); top += kBandHeight) {
    const QRect band = QRect(0, top, image.width(), kBandHeight) & image.rect();
    if (!(area.intersects(band) || (renewing && renew.area.intersects(band)))) continue;
    bands.push_back({band, strip(image, band), renewing ? strip(below->pixels, band) : nullptr});
  }
  // The backdrop's rows are renewed by the band that starts from them, just before.
  const auto paint_band = [&](const Band& band) {
    if (renewing)
      PaintBand(*renew.steps, fill, *band.backdrop, band.rect.topLeft(), renew.area, band.rect, nullptr);
    PaintBand(plan, fill, *band.strip, band.rect.topLeft(), area, band.rect, below);
  };
  // A small change, such as a twinkle or a swinging bell, costs less than waking other threads would; and
  // Qt fans out only the fills of more rows than a band has.
  const qint64 changed = AreaOf(area) + (renewing ? AreaOf(renew.area) : 0);
  if (changed < qint64{kSmallChange} * kSmallChange) {
    for (const Band& band : bands) paint_band(band);
    return;
  }
  InParallel(
      bands.size(), [&](std::size_t index) { paint_band(bands[index]); }, Workers::kPoolAndCaller);
}

}  // namespace lyrabee::platform
