#include "platform/renderer.h"

#include <optional>

#include "platform/drawing/damage.h"
#include "platform/drawing/paint_plan.h"
#include "platform/drawing/qt_types.h"
#include "platform/drawing/raster_cache.h"

namespace lyrabee::platform {

namespace {

/// When more than this share of the target changes, the whole is painted: it costs hardly more, and a
/// region of many pieces also costs something to paint through.
constexpr double kWholeShare = 0.7;

bool CanDraw(const RenderTarget& target) {
  return !QSize(target.width, target.height).isEmpty() && !ToQt(target.view).isEmpty();
}

bool operator==(const RenderTarget& a, const RenderTarget& b) {
  return a.width == b.width && a.height == b.height && a.view == b.view && a.background == b.background;
}

QTransform ToTarget(const RenderTarget& target) {
  const QRectF view = ToQt(target.view);
  return QTransform::fromTranslate(-view.x(), -view.y()) *
         QTransform::fromScale(target.width / view.width(), target.height / view.height());
}

}  // namespace

struct Renderer::State {
  State(std::size_t cache_bytes, Pace pace)
      : cache(cache_bytes == 0 ? kDefaultCacheBytes : cache_bytes, pace == Pace::kPatient),
        screens_budget(cache_bytes == 0) {}

  Image Render(const DrawList& list, const RenderTarget& target, bool still) {
    const QSize size(target.width, target.height);
    if (!CanDraw(target)) return {};
    const QImage::Format format =
        target.background.a < 1 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // Fresh memory for each frame would cost about as much as painting it.
    const bool reusable =
        !still && last_frame.isDetached() && last_frame.size() == size && last_frame.format() == format;
    QImage image = reusable ? std::move(last_frame) : QImage(size, format);
    Draw(list, target, still, image);
    if (!still) last_frame = image;
    return FromQt(std::move(image));
  }

  void Draw(const DrawList& list, const RenderTarget& target, bool still, QImage& image) {
    const PaintPlan plan = Plan(list, target, still);
    Paint(plan, ToQt(target.background), image, QRegion(image.rect()));
    EndFrame();
  }

  std::vector<PixelRect> PlanChanges(const DrawList& list, const RenderTarget& target, bool kept) {
    planned.reset();
    if (!CanDraw(target)) return {};
    PaintPlan plan = Plan(list, target, false);
    const QRect whole(0, 0, target.width, target.height);
    QRegion changed = kept && painted_on && *painted_on == target ? ChangedArea(painted, plan) : whole;
    if (AreaOf(changed) > kWholeShare * whole.width() * whole.height()) changed = whole;
    std::vector<PixelRect> rects;
    for (const QRect& rect : changed) rects.push_back({rect.x(), rect.y(), rect.width(), rect.height()});
    if (changed.isEmpty()) {
      EndFrame();
    } else {
      planned = {std::move(plan), std::move(changed), target};
    }
    return rects;
  }

  void PaintChangesInto(std::uint8_t* pixels, int stride) {
    if (!planned) return;
    const RenderTarget& target = planned->target;
    QImage image(pixels, target.width, target.height, stride, QImage::Format_RGB32);
    Paint(planned->plan, ToQt(target.background), image, planned->changed);
    painted = PaintedFrame(std::move(planned->plan));
    painted_on = target;
    planned.reset();
    EndFrame();
  }

  /// Also asks the cache for every raster, so that the rasters that are kept do not depend on which part is
  /// painted.
  PaintPlan Plan(const DrawList& list, const RenderTarget& target, bool still) {
    EndFrame();
    cache.BeginFrame(still);
    frame_open = true;
    const QSize size(target.width, target.height);
    if (!still) {
      last_view = ToTarget(target);
      last_size = size;
      if (screens_budget) {
        cache.SetBudget(std::max(kDefaultCacheBytes,
                                 std::size_t(size.width()) * size.height() * sizeof(QRgb) * kCachedScreens));
      }
    }
    PaintPlan plan = PlanPainting(list, ToTarget(target), size, cache);
    cache.MakeRequested();
    FitToRasters(plan);
    return plan;
  }

  /// After painting, since it starts the rasters that are made in the background.
  void EndFrame() {
    if (std::exchange(frame_open, false)) cache.EndFrame();
  }

  struct Planned {
    PaintPlan plan;
    QRegion changed;
    RenderTarget target;
  };

  RasterCache cache;
  bool frame_open = false;
  QImage last_frame;
  /// Of the last moving frame.
  QTransform last_view;
  QSize last_size;
  bool screens_budget;
  std::optional<Planned> planned;
  /// What the pixels of `PaintChangesInto` hold.
  PaintedFrame painted;
  std::optional<RenderTarget> painted_on;
};

Renderer::Renderer(std::size_t cache_bytes, Pace pace) : state_(std::make_unique<State>(cache_bytes, pace)) {}
Renderer::~Renderer() = default;

Image Renderer::Render(const DrawList& list, const RenderTarget& target) {
  return state_->Render(list, target, true);
}
Image Renderer::RenderFrame(const DrawList& list, const RenderTarget& target) {
  return state_->Render(list, target, false);
}

void Renderer::RenderFrameInto(const DrawList& list, const RenderTarget& target, std::uint8_t* pixels,
                               int stride) {
  if (!CanDraw(target)) return;
  QImage image(pixels, target.width, target.height, stride, QImage::Format_RGB32);
  state_->Draw(list, target, false, image);
}

std::vector<PixelRect> Renderer::PlanChanges(const DrawList& list, const RenderTarget& target, bool kept) {
  return state_->PlanChanges(list, target, kept);
}

void Renderer::PaintChangesInto(std::uint8_t* pixels, int stride) {
  state_->PaintChangesInto(pixels, stride);
}

void Renderer::Prefetch(const DrawList& unseen) {
  if (state_->last_size.isEmpty()) return;
  PlanAhead(unseen, state_->last_view, state_->last_size, state_->cache);
}

bool Renderer::IsSettled() const { return state_->cache.IsSettled(); }
std::size_t Renderer::CachedBytes() const { return state_->cache.Bytes(); }
std::size_t Renderer::RasterizedCount() const { return state_->cache.RasterizedCount(); }
std::size_t Renderer::FrameRasterizedCount() const { return state_->cache.FrameRasterizedCount(); }

}  // namespace lyrabee::platform
