/*
 * Turns a draw list into a flat vector of paint steps in target pixels, dropping what falls
 * outside the target or is too faint to see. One walk over the list visits each command, and
 * pictures, texts and meshes get their rasters from the cache on the way. Clips nest by index: a
 * clip step stands before its content and is told on closing where that content ends. Once the
 * rasters are made, a second pass shrinks the bounds to the pixels they hold. The same walk can
 * also run just to prefetch, and then its plan is thrown away.
 */
#include "platform/drawing/paint_plan.h"

#include <QPolygonF>
#include <QtMath>

#include "platform/drawing/qt_types.h"
#include "platform/drawing/raster_sources.h"
#include "platform/drawing/typesetting.h"

namespace lyrabee::platform {
namespace {

constexpr qreal kInvisible = 1.0 / 255;
/// Snapping and filtering reach a little beyond the exact outline.
constexpr qreal kSlack = 2;
/// A source rectangle that asks for more repeats than this along one side is cut short.
constexpr int kMaxRepeats = 64;

/// Leads from the unit square onto a rectangle.
QTransform Onto(const QRectF& rect) { return {rect.width(), 0, 0, rect.height(), rect.x(), rect.y()}; }

/// Each edge goes to the nearest pixel, so that neighbours neither overlap nor part.
QRect Snapped(const QRectF& rect) {
  // A QRect built from two points includes both, hence the - 1. Edges at 10.4 and 20.6 give pixels
  // 10 to 20, and a neighbour starting at 20.6 begins at 21.
  return {QPoint(qRound(rect.left()), qRound(rect.top())),
          QPoint(qRound(rect.right()) - 1, qRound(rect.bottom()) - 1)};
}

Shape FilledPart(const DrawPicture& picture, const QTransform& to_target) {
  const qreal part = picture.fill_amount;
  // Worked out in the unit square, so the fill amount is a fraction of the destination. Qt applies
  // the left factor of a product first.
  Shape shape{.rect = {0, 0, 1, 1}, .to_target = Onto(ToQt(picture.destination)) * to_target};
  switch (picture.fill_from) {
    case FillFrom::kLeft:
      shape.rect.setRight(part);
      break;
    case FillFrom::kRight:
      shape.rect.setLeft(1 - part);
      break;
    case FillFrom::kTop:
      shape.rect.setBottom(part);
      break;
    case FillFrom::kBottom:
      shape.rect.setTop(1 - part);
      break;
    case FillFrom::kClockwise:
      // Qt's angles grow counter-clockwise, so clockwise is negative: an amount of 0.25 sweeps -90
      // degrees, from twelve to three o'clock.
      shape.sweep = -360 * part;
      break;
    case FillFrom::kCounterClockwise:
      shape.sweep = 360 * part;
      break;
  }
  return shape;
}

class Planner {
 public:
  /// `ahead`: only prefetches, everything whatever its place and alpha.
  Planner(QSize target, RasterCache& cache, bool ahead = false)
      : target_(QPoint(), target), cache_(cache), ahead_(ahead) {}

  // Callable only on a temporary, since it moves the plan out.
  PaintPlan Plan(const DrawList& list, const QTransform& view) && {
    for (const DrawCommand& command : list) {
      to_target_ = ToQt(command.transform) * view;
      alpha_ = std::min(command.alpha, 1.0F);
      std::visit([this](const auto& what) { Add(what); }, command.what);
    }
    while (!open_clips_.empty()) EndClip();
    return std::move(plan_);
  }

 private:
  void Add(const DrawPicture& picture) {
    if (SizeOf(picture.artwork).isEmpty() || picture.fill_amount <= 0) return;
    const bool partly = picture.fill_amount < 1;
    if (partly) BeginClip(FilledPart(picture, to_target_));
    const QTransform placement = Onto(ToQt(picture.destination)) * to_target_;
    if (picture.borders != Insets{}) {
      Place(NineSliceOf(picture), placement, picture.tint);
    } else if (picture.source == Rect{0, 0, 1, 1}) {
      Place(SourceOf(picture.artwork), placement, picture.tint);
    } else {
      PlacePart(picture, placement);
    }
    if (partly) EndClip();
  }

  void Add(const DrawText& text) {
    if (!text.layout) return;
    Place(SourceOf(text.layout), Onto(InkBox(text.layout).translated(ToQt(text.topLeft))) * to_target_,
          text.tint);
  }

  void Add(const DrawRect& rect) {
    const Shape shape{.rect = ToQt(rect.rect), .to_target = to_target_, .corner_radius = rect.corner_radius};
    const QRect bounds = VisiblePart(shape);
    // The colour's alpha counts in this test but not in the step's opacity, because the fill
    // colour carries it already.
    if (bounds.isEmpty() || alpha_ * rect.color.a < kInvisible) return;
    plan_.push_back({FillStep{shape, ToQt(rect.color)}, bounds, alpha_});
  }

  void Add(const DrawMesh& mesh) {
    QPolygonF corners;
    for (const MeshTriangle& triangle : mesh.triangles) {
      corners << ToQt(triangle.a.position) << ToQt(triangle.b.position) << ToQt(triangle.c.position);
    }
    const QRect bounds = VisiblePart(corners.boundingRect(), to_target_);
    const QSizeF size = SizeOf(mesh.artwork);
    if (ahead_ && !size.isEmpty())
      cache_.Prefetch(SourceOf(mesh.artwork), Onto({QPointF(), size}) * to_target_);
    if (ahead_ || bounds.isEmpty() || size.isEmpty() || alpha_ < kInvisible) return;
    const PlacedRaster texture =
        cache_.Request(SourceOf(mesh.artwork), Onto({QPointF(), size}) * to_target_, qRgb(255, 255, 255));
    // The step points into the draw list, so the list must stay alive and unmoved until the plan
    // is painted.
    plan_.push_back({MeshStep{texture.raster, &mesh, to_target_}, bounds, alpha_});
  }

  void Add(const PushClip& clip) {
    BeginClip({.rect = ToQt(clip.rect),
               .to_target = to_target_,
               .corner_radius = clip.corner_radius,
               .ellipse = clip.ellipse});
  }

  void Add(const PopClip& /*pop*/) {
    // A pop with no clip open is ignored.
    if (!open_clips_.empty()) EndClip();
  }

  /// Lays whole copies of the picture behind a window the size of the destination.
  void PlacePart(const DrawPicture& picture, const QTransform& placement) {
    const QRectF source = ToQt(picture.source);
    const QRectF covered = source.normalized();
    if (covered.isEmpty()) return;
    BeginClip({.rect = {0, 0, 1, 1}, .to_target = placement});
    // Uses the source as given, not normalized, so a negative width still mirrors the picture.
    // With a source from 0.5 to 2.5, those two ends land on 0 and 1 of the destination.
    const QTransform from_picture = Onto(source).inverted() * placement;
    const RasterSource copy = SourceOf(picture.artwork);
    // Rounded outward to whole copies: 0.5 to 2.5 becomes 0 to 3, so three copies are laid and the
    // clip cuts off the overhang.
    const QRect copies = covered.toAlignedRect();
    for (int y = 0; y < std::min(copies.height(), kMaxRepeats); ++y) {
      for (int x = 0; x < std::min(copies.width(), kMaxRepeats); ++x) {
        Place(copy, QTransform::fromTranslate(copies.x() + x, copies.y() + y) * from_picture, picture.tint);
      }
    }
    EndClip();
  }

  void Place(const RasterSource& source, const QTransform& placement, Color tint) {
    if (ahead_) return cache_.Prefetch(source, placement);
    const QRect bounds = VisiblePart({0, 0, 1, 1}, placement);
    if (alpha_ * tint.a < kInvisible) return;
    if (bounds.isEmpty()) {
      // Nearness is measured from the whole target, so a picture hidden only by a clip is
      // prefetched too.
      if (IsNear(placement)) cache_.Prefetch(source, placement);
      return;
    }
    // The raster is requested with the tint's colour alone; its alpha goes into the opacity.
    plan_.push_back({cache_.Request(source, placement, ToQt(tint).rgb()), bounds, alpha_ * tint.a});
  }

  void BeginClip(const Shape& shape) {
    // Must come before the pushes, as it is cut to the clip that is innermost now. A clip with
    // empty bounds is still added, so that its end finds it.
    const QRect bounds = VisiblePart(shape);
    open_clips_.push_back(plan_.size());
    plan_.push_back({BeginClipStep{shape}, bounds});
  }

  void EndClip() {
    PaintStep& clip = plan_[open_clips_.back()];
    // Painting jumps to this index after a clip. Left at 0 it would lead back to the first step,
    // which is why Plan closes clips that the list leaves open.
    std::get<BeginClipStep>(clip.what).end = plan_.size();
    // A turned or rounded clip paints through a layer, which need be no larger than what is in it.
    QRect content;
    for (std::size_t i = open_clips_.back() + 1; i < plan_.size(); ++i) content |= plan_[i].bounds;
    clip.bounds &= content;
    open_clips_.pop_back();
  }

  /// Within half a screen of the screen, where scrolling or sliding may soon bring it.
  bool IsNear(const QTransform& placement) const {
    const QRectF screen(target_);
    const QRectF near =
        screen.adjusted(-screen.width() / 2, -screen.height() / 2, screen.width() / 2, screen.height() / 2);
    return placement.isInvertible() && placement.mapRect(QRectF(0, 0, 1, 1)).intersects(near);
  }

  // The innermost clip is enough, since its bounds were already cut to those around it.
  QRect VisibleArea() const { return open_clips_.empty() ? target_ : plan_[open_clips_.back()].bounds; }

  QRect VisiblePart(const QRectF& rect, const QTransform& transform) const {
    const QRectF covered = transform.mapRect(rect.normalized());
    // Tested before the slack is added, which would make a shape of no width 4 pixels wide.
    if (!transform.isInvertible() || !(covered.width() > 0 && covered.height() > 0)) return {};
    return (covered.adjusted(-kSlack, -kSlack, kSlack, kSlack) & QRectF(VisibleArea())).toAlignedRect();
  }

  QRect VisiblePart(const Shape& shape) const {
    if (!shape.IsUprightRect()) return VisiblePart(shape.rect, shape.to_target);
    // No slack here: an upright fill paints exactly its bounds.
    const QRect snapped = Snapped(shape.to_target.mapRect(shape.rect.normalized()) & QRectF(VisibleArea()));
    // Rounding can leave a width of 0 with a height of 20, which Qt does not count as null and
    // would still stretch a union of bounds.
    return snapped.isEmpty() ? QRect() : snapped;
  }

  QRect target_;
  RasterCache& cache_;
  bool ahead_;
  PaintPlan plan_;
  /// Indices into the plan, outermost first.
  std::vector<std::size_t> open_clips_;
  // Of the command in hand.
  QTransform to_target_;
  qreal alpha_ = 1;
};

}  // namespace

PaintPlan PlanPainting(const DrawList& list, const QTransform& view, QSize target, RasterCache& cache) {
  return Planner(target, cache).Plan(list, view);
}

void FitToRasters(PaintPlan& plan) {
  for (PaintStep& step : plan) {
    const auto* placed = std::get_if<PlacedRaster>(&step.what);
    if (placed == nullptr) continue;
    const Raster& raster = *placed->raster;
    // The trimmed image sits at its offset within the full raster. Unscaled, 40 pixels of ink at
    // offset 100 narrow the bounds to 98 to 142.
    const QRectF inked = placed->to_target.mapRect(QRectF(raster.offset, raster.image.size()));
    step.bounds = raster.image.isNull()
                      ? QRect()
                      : step.bounds & inked.adjusted(-kSlack, -kSlack, kSlack, kSlack).toAlignedRect();
  }
  // Inner clips come later in the plan, so going backwards fits them before the clips around them.
  for (std::size_t index = plan.size(); index-- > 0;) {
    const auto* clip = std::get_if<BeginClipStep>(&plan[index].what);
    if (clip == nullptr) continue;
    QRect content;
    for (std::size_t inside = index + 1; inside < clip->end; ++inside) content |= plan[inside].bounds;
    // Bounds are only ever intersected in this function, so no step grows beyond what planning
    // allowed.
    plan[index].bounds &= content;
  }
}

void PlanAhead(const DrawList& list, const QTransform& view, QSize target, RasterCache& cache) {
  Planner(target, cache, true).Plan(list, view);
  cache.StartPrefetches();
}

}  // namespace lyrabee::platform
