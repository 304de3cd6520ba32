#include "platform/renderer.h"

#include <algorithm>
#include <array>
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
/// The first steps that stay the same in half of this many frames are kept painted, so that a change
/// above them does not paint them again. A change among them paints them anew only where it is, which costs
/// one copy of its pixels more than painting it without them; a run too short would paint all the steps
/// above it again in every change.
constexpr std::size_t kSteadyFrames = 30;
constexpr std::size_t kSteadyRank = kSteadyFrames / 2;
/// A run whose end moves by no more than this many steps is kept: a change costs a few steps more or less
/// either way, and painting the run afresh costs a whole frame.
constexpr std::size_t kEndSlack = 4;
/// A backdrop that had to give up steps because they moved again, as a puppet that pauses between its
/// loops does, waits this many times as long before it takes in steps again, up to a number of frames.
constexpr std::size_t kGrowWaitFactor = 4;
constexpr std::size_t kFirstGrowWait = kSteadyFrames * 4;
constexpr std::size_t kLongestGrowWait = kSteadyFrames * 64;
/// A backdrop of fewer steps would save nothing over painting them.
constexpr std::size_t kFewestKept = 2;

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
    const auto most = static_cast<qint64>(kWholeShare * whole.width() * whole.height());
    const bool continues = kept && painted_on && *painted_on == target;
    FollowBackdrop(plan, target);
    // What the backdrop holds is copied, not painted again, wherever the frame changes.
    const std::size_t kept_end = continues && backdrop ? backdrop->painted.end : 0;
    QRegion changed = continues ? ChangedArea(painted, plan, most, kept_end) : whole;
    // Only frames that change something tell what stays still under the changes.
    std::optional<std::size_t> new_backdrop;
    if (!changed.isEmpty()) {
      NoteSteady(continues ? SameSteps(painted.Plan(), plan) : 0);
      new_backdrop = NewBackdropEnd(plan);
    }
    if (AreaOf(changed) > most) {
      changed = whole;
      // Most likely another screen, whose steps have not paused yet.
      grow_wait = kFirstGrowWait;
    }
    // A backdrop made anew that ends lower leaves steps to be painted again that the changes were not
    // widened for; that is rare, and it paints a whole backdrop anyway.
    if (new_backdrop && *new_backdrop < kept_end) changed = whole;
    std::vector<PixelRect> rects;
    for (const QRect& rect : changed) rects.push_back({rect.x(), rect.y(), rect.width(), rect.height()});
    if (changed.isEmpty()) {
      EndFrame();
    } else {
      planned = {std::move(plan), std::move(changed), target, new_backdrop};
    }
    return rects;
  }

  void PaintChangesInto(std::uint8_t* pixels, int stride) {
    if (!planned) return;
    const RenderTarget& target = planned->target;
    QImage image(pixels, target.width, target.height, stride, QImage::Format_RGB32);
    const BackdropChange renew = UpdateBackdrop(planned->plan, target, planned->new_backdrop);
    painted_area = AreaOf(planned->changed) + (renew.steps != nullptr ? AreaOf(renew.area) : 0);
    Paint(planned->plan, ToQt(target.background), image, planned->changed,
          backdrop ? &backdrop->painted : nullptr, renew, &bands);
    painted = PaintedFrame(std::move(planned->plan));
    painted_on = target;
    planned.reset();
    EndFrame();
  }

  /// Follows the backdrop's end when steps have come or gone below it, and forgets the backdrop when its
  /// end falls inside a clip of the plan or it was painted for another target.
  void FollowBackdrop(const PaintPlan& plan, const RenderTarget& target) {
    if (backdrop && backdrop->target == target) {
      if (const std::optional<std::size_t> end = EndOfKept(backdrop->steps.Plan(), plan))
        backdrop->painted.end = *end;
    }
    if (backdrop &&
        !(backdrop->target == target && OutsideClips(plan, backdrop->painted.end) == backdrop->painted.end)) {
      backdrop.reset();
    }
  }

  /// Notes how many first steps a frame that changed shares with the last one painted.
  void NoteSteady(std::size_t same_as_last) {
    recent_same[frames_noted++ % kSteadyFrames] = same_as_last;
    ++frames_kept;
  }

  /// Where a backdrop is to be made anew: where most recent frames changed nothing below another step than
  /// its end.
  std::optional<std::size_t> NewBackdropEnd(const PaintPlan& plan) const {
    if (frames_noted < kSteadyFrames) return std::nullopt;
    std::array<std::size_t, kSteadyFrames> same = recent_same;
    std::nth_element(same.begin(), same.begin() + kSteadyRank, same.end());
    const std::size_t steady = OutsideClips(plan, same[kSteadyRank]);
    const auto moved = [&] {
      const std::size_t end = backdrop->painted.end;
      return std::max(steady, end) - std::min(steady, end) > kEndSlack &&
             frames_kept >= (steady > end ? grow_wait : kSteadyFrames);
    };
    // A backdrop of every step would only be copied where nothing changes.
    if (steady >= kFewestKept && steady < plan.size() && (!backdrop || moved())) return steady;
    return std::nullopt;
  }

  /// Makes the backdrop anew when `steady` is given, and otherwise finds what changed in it, as the target's
  /// changes are found: the plan's first steps up to its end, whatever was inserted or removed among them.
  /// Returns what is to be painted on it, which the frame's own painting does on the way.
  BackdropChange UpdateBackdrop(const PaintPlan& plan, const RenderTarget& target,
                                std::optional<std::size_t> steady) {
    if (steady) {
      const QSize size(target.width, target.height);
      QImage pixels = backdrop && backdrop->painted.pixels.size() == size
                          ? std::move(backdrop->painted.pixels)
                          : QImage(size, QImage::Format_RGB32);
      if (backdrop && *steady < backdrop->painted.end)
        grow_wait = std::min(grow_wait * kGrowWaitFactor, kLongestGrowWait);
      PaintedFrame steps(PaintPlan(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(*steady)));
      const QRegion all(pixels.rect());
      backdrop = {.painted = {std::move(pixels), *steady}, .steps = std::move(steps), .target = target};
      frames_kept = 0;
      return {&backdrop->steps.Plan(), all};
    }
    if (!backdrop) return {};
    PaintPlan steps(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(backdrop->painted.end));
    QRegion changed = ChangedArea(backdrop->steps, steps);
    if (changed.isEmpty()) return {};
    backdrop->steps = PaintedFrame(std::move(steps));
    return {&backdrop->steps.Plan(), std::move(changed)};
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
        cache.SetBudget(std::size_t(size.width()) * size.height() * sizeof(QRgb) * kCachedScreens);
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
    /// Where the backdrop made for this frame ends, if one is.
    std::optional<std::size_t> new_backdrop;
  };

  RasterCache cache;
  bool frame_open = false;
  QImage last_frame;
  /// Of the last moving frame.
  QTransform last_view;
  QSize last_size;
  bool screens_budget;
  std::optional<Planned> planned;
  BandImages bands;
  /// What the pixels of `PaintChangesInto` hold.
  PaintedFrame painted;
  std::optional<RenderTarget> painted_on;
  struct KeptBackdrop {
    Backdrop painted;
    PaintedFrame steps;
    RenderTarget target;
  };
  std::optional<KeptBackdrop> backdrop;
  /// How many first steps each of the last frames shared with the one before it.
  std::array<std::size_t, kSteadyFrames> recent_same{};
  std::size_t frames_noted = 0;
  /// Since the backdrop was made.
  std::size_t frames_kept = 0;
  /// How many frames a backdrop is kept before it may take in more steps.
  std::size_t grow_wait = kFirstGrowWait;
  std::int64_t painted_area = 0;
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
std::int64_t Renderer::PaintedArea() const { return state_->painted_area; }

}  // namespace lyrabee::platform
