#include "platform/renderer.h"

#include "platform/drawing/paint_plan.h"
#include "platform/drawing/qt_types.h"
#include "platform/drawing/raster_cache.h"

namespace lyrabee::platform {

namespace {

bool CanDraw(const RenderTarget& target) {
  return !QSize(target.width, target.height).isEmpty() && !ToQt(target.view).isEmpty();
}

}  // namespace

struct Renderer::State {
  explicit State(std::size_t cache_bytes)
      : cache(cache_bytes == 0 ? kDefaultCacheBytes : cache_bytes), screens_budget(cache_bytes == 0) {}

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
    const QSize size = image.size();
    const QRectF view = ToQt(target.view);
    cache.BeginFrame(still);
    const QTransform to_target =
        QTransform::fromTranslate(-view.x(), -view.y()) *
        QTransform::fromScale(size.width() / view.width(), size.height() / view.height());
    if (!still) {
      last_view = to_target;
      last_size = size;
      if (screens_budget) {
        cache.SetBudget(std::max(kDefaultCacheBytes,
                                 std::size_t(size.width()) * size.height() * sizeof(QRgb) * kCachedScreens));
      }
    }
    const PaintPlan plan = PlanPainting(list, to_target, size, cache);
    cache.MakeRequested();
    Paint(plan, ToQt(target.background), image);
    cache.EndFrame();
  }

  RasterCache cache;
  QImage last_frame;
  /// Of the last moving frame.
  QTransform last_view;
  QSize last_size;
  bool screens_budget;
};

Renderer::Renderer(std::size_t cache_bytes) : state_(std::make_unique<State>(cache_bytes)) {}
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

void Renderer::Prefetch(const DrawList& unseen) {
  if (state_->last_size.isEmpty()) return;
  PlanAhead(unseen, state_->last_view, state_->last_size, state_->cache);
}

bool Renderer::IsSettled() const { return state_->cache.IsSettled(); }
std::size_t Renderer::CachedBytes() const { return state_->cache.Bytes(); }
std::size_t Renderer::RasterizedCount() const { return state_->cache.RasterizedCount(); }
std::size_t Renderer::FrameRasterizedCount() const { return state_->cache.FrameRasterizedCount(); }

}  // namespace lyrabee::platform
