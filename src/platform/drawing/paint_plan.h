#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <deque>
#include <variant>
#include <vector>

#include "platform/draw_list.h"
#include "platform/drawing/raster_cache.h"

// A draw list boiled down to a few kinds of step in the target's pixels, which threads can paint side by
// side.

namespace lyrabee::platform {

/// A rectangle, rounded rectangle, ellipse or sector. Kept as numbers, since threads cannot share a Qt path.
struct Shape {
  QRectF rect;
  QTransform to_target;
  qreal corner_radius = 0;
  bool ellipse = false;
  /// Other than 0: only this many degrees of the rectangle, counter-clockwise from twelve o'clock.
  qreal sweep = 0;

  /// Whether its edges can be put on whole pixels.
  bool IsUprightRect() const {
    return corner_radius <= 0 && !ellipse && sweep == 0 &&
           QTransform(to_target).type() <= QTransform::TxScale;
  }
};

struct FillStep {
  Shape shape;
  QColor color;
};

struct MeshStep {
  std::shared_ptr<const Raster> raster;
  /// Belongs to the draw list.
  const DrawMesh* mesh;
  QTransform to_target;
};

struct BeginClipStep {
  Shape shape;
  /// The index of the step after the last one that it confines.
  std::size_t end = 0;
};

struct PaintStep {
  std::variant<PlacedRaster, FillStep, MeshStep, BeginClipStep> what;
  /// No pixel outside is touched.
  QRect bounds;
  qreal opacity = 1;
};

using PaintPlan = std::vector<PaintStep>;

/// Leaves out what cannot be seen, and asks the cache for the rasters of the rest.
PaintPlan PlanPainting(const DrawList& list, const QTransform& view, QSize target, RasterCache& cache);

/// Once the cache has made the plan's rasters, narrows each picture's bounds to the pixels that its raster
/// holds, which may be far fewer than its whole size, and each clip's to what is left inside it.
void FitToRasters(PaintPlan& plan);

/// Asks the cache to make ahead of time the rasters of all that the list draws, wherever it stands.
void PlanAhead(const DrawList& list, const QTransform& view, QSize target, RasterCache& cache);

/// What a plan's steps before `end`, which lies outside any clip, paint over the whole target: kept from an
/// earlier frame whose first steps were the same, so that a part of the target starts from it instead of
/// painting them all again.
struct Backdrop {
  QImage pixels;
  std::size_t end = 0;
};

/// What a backdrop needs painted anew before a frame may start from it: its steps now, over this area.
struct BackdropChange {
  const PaintPlan* steps = nullptr;
  QRegion area;
};

/// Images over the rows of the bands of the images painted, kept from frame to frame: each keeps the engine
/// that paints on it, which costs more to set up than a small change costs to paint.
class BandImages {
 public:
  /// Forgets the bands of any other images.
  void KeepOnly(const QImage& image, const QImage* other);
  /// Stays as long as the images that `KeepOnly` was last given.
  QImage& Over(QImage& image, const QRect& band);

 private:
  struct Band {
    const uchar* bits;
    qsizetype line;
    QImage::Format format;
    QRect rect;
    QImage image;
  };
  static bool IsOver(const Band& band, const QImage& image);
  std::deque<Band> bands_;
};

/// Paints the given area of the image afresh, in bands on several threads, starting from `below` where it
/// is given, which is in the image's format and size. Where `renew` asks, each band first paints `below`
/// anew in its rows, so that the frame waits for one round of threads, not two. `kept` holds the images of
/// the bands of a target painted again and again.
void Paint(const PaintPlan& plan, QColor background, QImage& image, const QRegion& area,
           Backdrop* below = nullptr, const BackdropChange& renew = {}, BandImages* kept = nullptr);

}  // namespace lyrabee::platform
