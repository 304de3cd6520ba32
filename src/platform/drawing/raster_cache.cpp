#include "platform/drawing/raster_cache.h"

#include <QtMath>
#include <algorithm>
#include <span>

#include "platform/drawing/parallel.h"
#include "platform/drawing/qt_types.h"
#include "platform/pooled_threads.h"

namespace lyrabee::platform {
namespace {

constexpr QRgb kUntinted = 0xFFFFFFFF;
/// A borrowed raster is stretched at most this much before it looks soft, and shrunk before it shimmers.
constexpr qreal kMaxStretch = 1.08;
constexpr qreal kMaxShrink = 2;
/// A bitmap shown smaller than its own size is resampled on every frame unless it is shrunk ahead of time,
/// which pays once that leaves out at least this share of its pixels.
constexpr qreal kWorthShrinking = 0.2;
/// A turned picture at rest keeps a raster that is this close to its size.
constexpr qreal kNearlyTheSize = 0.02;
/// What stands still for this many frames in a row has come to rest, and gets a raster of its own size.
/// Idle motion takes a step only every four frames, and a raster made at each pause between two would be
/// shown for a few frames and then dropped.
constexpr std::uint64_t kSettledFrames = 4;
/// Room to grow for a raster made in the middle of a change.
constexpr qreal kHeadroom = 1.3;
/// Whatever is zoomed beyond this many pixels is stretched.
constexpr qreal kMaxPixels = 4096.0 * 2048;
constexpr qreal kMaxSide = 16384;
/// Motion slower than this, in pixels a frame, would be seen to hop if it kept to whole pixels...
constexpr qreal kSlowDrift = 1.5;
/// ...unless it creeps slower than this: a step of one pixel every five frames or more is not seen, and
/// saves resampling the picture in every frame, as far scenery drifting across a whole screen would be.
/// Motion that steps by whole pixels of its own accord is copied as it is.
constexpr qreal kCreep = 0.2;
/// Unused rasters go after a minute of frames even within the budget.
constexpr std::uint64_t kMaxIdleFrames = 3600;
/// Of rasters made in the background at once; each takes a thread of its own.
constexpr std::size_t kMaxPrefetches = 6;
/// Of a picture that is not made yet and is larger than this, in pixels, a frame waits for a smaller copy.
constexpr qreal kLargePixels = 512.0 * 512;
constexpr qreal kFirstSight = 0.5;
/// Of the cache's budget, what is made ahead may fill no more than this.
constexpr qreal kAheadShare = 0.75;
/// With those for what is on the screen and waits for its right size. Each holds its whole picture and the
/// layers that librsvg paints it through until it is done: at a change of screen twelve at once raised the
/// program's peak by some 2 MB more than six did. No frame waits for them.
constexpr std::size_t kMaxJobs = 6;
/// What was asked to be made ahead is forgotten after this many frames unless it is asked for again.
constexpr std::uint64_t kMaxWantedFrames = 60;
/// Of tinted copies, fewer pixels than this are made on the calling thread.
constexpr std::size_t kFewPixels = 256 * 256;

QSizeF SizeOnTarget(const QTransform& placement) {
  return {std::hypot(placement.m11(), placement.m12()), std::hypot(placement.m21(), placement.m22())};
}

/// Rounded up, so that pictures laid side by side leave no gap.
QSize WholePixels(QSizeF size) {
  constexpr qreal kRoundingError = 0.01;
  size *= std::min(1.0, std::sqrt(kMaxPixels / (size.width() * size.height())));
  const auto side = [](qreal length) { return qCeil(std::clamp(length - kRoundingError, 1.0, kMaxSide)); };
  return {side(size.width()), side(size.height())};
}

bool IsUpright(const QTransform& placement) { return placement.type() <= QTransform::TxScale; }

/// Upright and at the raster's own size, so that painting it is a copy.
bool IsCopied(QSize size, const QTransform& placement) {
  return IsUpright(placement) && size == WholePixels(SizeOnTarget(placement));
}

/// A copy shown flipped is made flipped, since Qt would resample it.
Raster Like(QSize size, const QTransform& placement, QRgb tint = kUntinted) {
  const bool copied = IsCopied(size, placement);
  return {.size = size,
          .tint = tint,
          .mirrored_x = copied && placement.m11() < 0,
          .mirrored_y = copied && placement.m22() < 0};
}

bool IsLike(const Raster& raster, const Raster& like) {
  return raster.size == like.size && raster.tint == like.tint && raster.mirrored_x == like.mirrored_x &&
         raster.mirrored_y == like.mirrored_y;
}

/// Rasterises a source for a raster, flipped as the raster is.
Rasterized Made(const std::function<Rasterized(QSize)>& rasterize, const Raster& raster) {
  Rasterized made = rasterize(raster.size);
  if (raster.mirrored_x || raster.mirrored_y) {
    made.image = made.image.mirrored(raster.mirrored_x, raster.mirrored_y);
    const QPoint far_corner = made.offset + QPoint(made.image.width(), made.image.height());
    if (raster.mirrored_x) made.offset.setX(raster.size.width() - far_corner.x());
    if (raster.mirrored_y) made.offset.setY(raster.size.height() - far_corner.y());
  }
  return made;
}

bool HasSameShape(const QTransform& a, const QTransform& b) {
  return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

bool IsNearly(QSize have, QSize want) {
  const auto off = [](int a, int b) { return std::abs(qreal(a) / b - 1); };
  return std::max(off(have.width(), want.width()), off(have.height(), want.height())) <= kNearlyTheSize;
}

bool CanStandIn(QSize have, QSize want) {
  // Something squashed flat, like a card seen edge on, is too thin to judge and too brief to rasterise for.
  const qreal wide = qreal(want.width()) / have.width();
  const qreal high = qreal(want.height()) / have.height();
  return std::max(wide, high) <= kMaxStretch && std::max(wide, high) >= 1 / kMaxShrink;
}

std::span<const QRgb> PixelsOf(const QImage& image) {
  return {reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb)};
}

void Trim(Raster& raster, Rasterized made, bool is_bitmap) {
  QImage& whole = made.image;
  const QRect painted = is_bitmap ? whole.rect() : PaintedArea(whole);
  if (painted.isEmpty()) return;
  // A clear pixel all round lets the filter soften the edge when the raster is turned.
  const QRect padded = painted.adjusted(-1, -1, 1, 1);
  const QRect kept = padded & whole.rect();
  raster.hard_edges = kept != padded;
  raster.offset = made.offset + kept.topLeft();
  raster.image = kept == whole.rect() ? std::move(whole) : KeptCopy(whole, kept);
  const auto pixels = PixelsOf(raster.image);
  if (!is_bitmap &&
      std::all_of(pixels.begin(), pixels.end(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
    raster.image.reinterpretAsFormat(QImage::Format_RGB32);
  }
}

void Tint(Raster& raster, const Raster& plain) {
  raster.offset = plain.offset;
  raster.hard_edges = plain.hard_edges;
  raster.image = KeptImage(plain.image.size(), plain.image.format());
  const auto pixels = PixelsOf(plain.image);
  std::transform(pixels.begin(), pixels.end(), reinterpret_cast<QRgb*>(raster.image.bits()),
                 [tint = raster.tint](QRgb pixel) {
                   return qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                                qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
                 });
}

}  // namespace

void RasterCache::BeginFrame(bool still) {
  still_ = still;
  settled_ = true;
  ++frame_;
}

PlacedRaster RasterCache::Request(const RasterSource& source, const QTransform& placement, QRgb tint) {
  const Key key{source.identity.get(), source.variant};
  Entry& entry = entries_[key];
  entry.identity = source.identity;
  const std::uint64_t rested = Rested(entry, placement);
  if (!still_) entry.placements.push_back({placement, rested});

  Raster like = StandIn(entry, key, source, Like(ChooseSize(entry, source, placement, rested), placement),
                        WholePixels(SizeOnTarget(placement)));
  like.tint = tint | qRgba(0, 0, 0, 255);
  const QSize size = like.size;
  PlacedRaster placed{.raster = Obtain(entry, source, like)};
  if (!IsCopied(size, placement)) {
    // A mirrored stand-in is turned back as it is painted.
    const QTransform unmirrored(like.mirrored_x ? -1 : 1, 0, 0, like.mirrored_y ? -1 : 1,
                                like.mirrored_x ? size.width() : 0, like.mirrored_y ? size.height() : 0);
    placed.to_target =
        unmirrored * QTransform::fromScale(1.0 / size.width(), 1.0 / size.height()) * placement;
    return placed;
  }

  // A copy made flipped is laid from its top left like any other.
  const qreal x = std::copysign(1, placement.m11());
  const qreal y = std::copysign(1, placement.m22());
  const qreal left = placement.dx() + (like.mirrored_x ? x * size.width() : 0);
  const qreal top = placement.dy() + (like.mirrored_y ? y * size.height() : 0);
  const qreal across = like.mirrored_x ? -x : x;
  const qreal down = like.mirrored_y ? -y : y;
  if (ShouldSnap(entry, placement)) {
    placed.to_target = {across, 0, 0, down, std::floor(left + 0.5), std::floor(top + 0.5)};
  } else {
    constexpr qreal kNotQuiteOne = 1.0001;  // at exactly 1, Qt snaps by itself
    placed.to_target = {across * kNotQuiteOne, 0, 0, down, left, top};
  }
  return placed;
}

RasterCache::~RasterCache() {
  for (const Prefetched& job : prefetched_) job.done.wait();
}

std::uint64_t RasterCache::Rested(const Entry& entry, const QTransform& placement) {
  const auto last =
      std::find_if(entry.last_placements.begin(), entry.last_placements.end(),
                   [&](const Placement& last) { return HasSameShape(last.transform, placement); });
  return last == entry.last_placements.end() ? 0 : last->rested + 1;
}

QSize RasterCache::ChooseSize(const Entry& entry, const RasterSource& source, const QTransform& placement,
                              std::uint64_t rested) {
  const QSize exact = WholePixels(SizeOnTarget(placement));
  const QSize native = source.native_size;
  if (native.isValid() &&
      qreal(exact.width()) * exact.height() > (1 - kWorthShrinking) * native.width() * native.height()) {
    return native;
  }
  if (still_ || entry.rasters.empty()) return exact;
  const bool at_rest = rested > 0;
  if (at_rest) {
    // A turned picture is resampled whatever its raster's size, and one a hair larger or smaller looks the
    // same: a puppet that breathes as it turns would otherwise have its parts made again at every pause.
    if (!IsUpright(placement)) {
      for (const auto& raster : entry.rasters) {
        if (IsNearly(raster->size, exact)) return raster->size;
      }
    }
    // What pauses between the steps of its motion keeps the raster it moved with, and only what stays put
    // gets its own; a film's frames are each as sharp as they can be.
    if (rested >= (patient_ ? 1 : kSettledFrames)) return exact;
  }

  QSize nearest;
  for (const auto& raster : entry.rasters) {
    if (raster->size == exact) return exact;
    if (!CanStandIn(raster->size, exact)) continue;
    if (!nearest.isValid() ||
        std::abs(raster->size.width() - exact.width()) < std::abs(nearest.width() - exact.width())) {
      nearest = raster->size;
    }
  }
  // New or pausing, with nothing that can stand in for it.
  if (!nearest.isValid() && (entry.last_placements.empty() || at_rest)) return exact;
  settled_ = false;
  if (nearest.isValid()) return nearest;
  const QSize roomy = WholePixels(QSizeF(exact) * kHeadroom);
  return native.isValid() ? roomy.boundedTo(native) : roomy;
}

Raster RasterCache::StandIn(Entry& entry, const Key& key, const RasterSource& source, const Raster& like,
                            QSize exact) {
  const QSize size = like.size;
  if (still_ || patient_ || Has(key, like)) return like;
  // Work behind the frames runs at a lower priority, so a frame never waits for it: on a busy machine it
  // could wait long. What is not done yet is made anew for this frame.
  if (entry.rasters.empty() && IsRunning(key)) Collect();
  if (entry.rasters.empty()) {
    if (qreal(size.width()) * size.height() * source.coverage <= kLargePixels || source.native_size.isValid())
      return like;
    // A large picture that comes on unannounced is first shown soft, from a quarter of the pixels, and is
    // sharp a few frames later.
    if (!IsRunning(key)) Want(key, source, like, true);
    settled_ = false;
    return {.size = WholePixels(QSizeF(size) * kFirstSight)};
  }
  const auto area = [](QSize of) { return qint64(of.width()) * of.height(); };
  const auto stretch = [&](QSize of) {
    return std::max(qreal(exact.width()) / of.width(), qreal(exact.height()) / of.height());
  };
  // Shrinking shows far less than stretching: the smallest that is stretched little, else the largest.
  // Shrunk more than twice it shimmers, which is fine only until the right size is made.
  // One that is flipped otherwise than wanted is turned back as it is painted.
  const Raster* best = nullptr;
  for (const auto& raster : entry.rasters) {
    const QSize have = raster->size;
    const bool fits = stretch(have) <= kMaxStretch;
    const bool best_fits = best != nullptr && stretch(best->size) <= kMaxStretch;
    if (best == nullptr || (fits && (!best_fits || area(have) < area(best->size))) ||
        (!fits && !best_fits && area(have) > area(best->size))) {
      best = raster.get();
    }
  }
  settled_ = false;
  // Something on the move makes do with what fits; for the rest the right size is made behind the frames.
  const bool moving = size != exact;
  const bool fits = stretch(best->size) <= kMaxStretch && stretch(best->size) >= 1 / kMaxShrink;
  if ((!moving || !fits) && !IsRunning(key)) Want(key, source, like, true);
  return {.size = best->size, .mirrored_x = best->mirrored_x, .mirrored_y = best->mirrored_y};
}

bool RasterCache::IsRunning(const Key& key) const {
  return std::any_of(prefetched_.begin(), prefetched_.end(), [&](const auto& job) { return job.key == key; });
}

void RasterCache::Want(const Key& key, const RasterSource& source, const Raster& like, bool shown) {
  const auto found =
      std::find_if(wanted_.begin(), wanted_.end(), [&](const Wanted& wanted) { return wanted.key == key; });
  Raster plain = like;
  plain.tint = kUntinted;
  if (found == wanted_.end()) {
    wanted_.push_back({key, source, std::move(plain), frame_, shown});
    wanted_sorted_ = false;
  } else if (shown || !found->shown) {
    wanted_sorted_ = wanted_sorted_ && found->shown == shown && IsLike(found->like, plain);
    *found = {key, source, std::move(plain), frame_, shown};
  }
}

bool RasterCache::Has(const Key& key, const Raster& like) const {
  Raster plain = like;
  plain.tint = kUntinted;
  const auto entry = entries_.find(key);
  return entry != entries_.end() && std::any_of(entry->second.rasters.begin(), entry->second.rasters.end(),
                                                [&](const auto& raster) { return IsLike(*raster, plain); });
}

bool RasterCache::ShouldSnap(const Entry& entry, const QTransform& placement) {
  if (still_) return true;
  constexpr qreal kWhole = 0.01;
  const auto is_whole = [](qreal pixels) { return std::abs(pixels - std::round(pixels)) < kWhole; };
  bool drifting = false;
  for (const auto& [last, rested] : entry.last_placements) {
    const qreal x = last.dx() - placement.dx();
    const qreal y = last.dy() - placement.dy();
    if (last == placement || (HasSameShape(last, placement) && is_whole(x) && is_whole(y))) return true;
    const qreal moved = std::hypot(x, y);
    drifting = drifting || (moved < kSlowDrift && moved >= kCreep);
  }
  settled_ = settled_ && !drifting;
  return !drifting;
}

std::shared_ptr<Raster> RasterCache::Obtain(Entry& entry, const RasterSource& source, const Raster& like) {
  const auto found = std::find_if(entry.rasters.begin(), entry.rasters.end(),
                                  [&](const auto& raster) { return IsLike(*raster, like); });
  if (found != entry.rasters.end()) {
    (*found)->last_frame = frame_;
    return *found;
  }
  auto raster = std::make_shared<Raster>(like);
  raster->last_frame = frame_;
  if (like.tint == kUntinted) {
    const QSize native = source.native_size;
    new_rasters_.push_back({raster, source.rasterize, native.isValid(),
                            like.size == native && !like.mirrored_x && !like.mirrored_y});
  } else {
    Raster plain = like;
    plain.tint = kUntinted;
    new_tints_.push_back({raster, Obtain(entry, source, plain)});
  }
  entry.rasters.push_back(raster);
  return raster;
}

void RasterCache::Prefetch(const RasterSource& source, const QTransform& placement) {
  // A patient cache makes everything in the frame that shows it, so that equal lists give equal frames
  // however fast the machine is.
  if (still_ || patient_) return;
  const Key key{source.identity.get(), source.variant};
  const Raster like = Like(ChooseSize(Entry{}, source, placement, 0), placement);
  const auto entry = entries_.find(key);
  if (entry != entries_.end()) {
    for (const auto& raster : entry->second.rasters) {
      if (!IsLike(*raster, like)) continue;
      raster->last_frame = frame_;  // kept while it may still come on
      return;
    }
  }
  // With no room left for what is made ahead, it would only wait, and be looked up in every frame.
  if (PlannedBytes() < kAheadShare * qreal(budget_) && !IsRunning(key)) Want(key, source, like, false);
}

std::size_t RasterCache::PlannedBytes() const {
  std::size_t planned = bytes_;
  for (const Prefetched& job : prefetched_) planned += job.bytes;
  return planned;
}

void RasterCache::StartPrefetches() {
  Collect();  // which makes room
  const auto pixels = [](QSize size) { return std::size_t(size.width()) * size.height(); };
  // Most frames ask for nothing new, and what is asked for is kept in order as it goes.
  if (!std::exchange(wanted_sorted_, true)) {
    std::stable_sort(wanted_.begin(), wanted_.end(), [&](const Wanted& a, const Wanted& b) {
      return a.shown != b.shown ? a.shown : pixels(a.like.size) > pixels(b.like.size);
    });
  }
  std::size_t planned = PlannedBytes();
  std::erase_if(wanted_, [&](Wanted& wanted) {
    if (frame_ - wanted.frame > kMaxWantedFrames || wanted.source.identity.use_count() <= 1) return true;
    const auto bytes =
        static_cast<std::size_t>(qreal(pixels(wanted.like.size)) * wanted.source.coverage) * sizeof(QRgb);
    // What is on the screen goes at once. The rest waits for a frame that had no new rasters of its own,
    // and leaves room in the cache for what is shown.
    const bool can_start = prefetched_.size() < kMaxJobs &&
                           (wanted.shown || (!made_new_ && prefetched_.size() < kMaxPrefetches &&
                                             qreal(planned + bytes) <= kAheadShare * qreal(budget_)));
    // Looked up only then: with the cache full, hundreds of pictures may wait for room in every frame.
    if (!can_start) return false;
    if (Has(wanted.key, wanted.like) || IsRunning(wanted.key)) return true;
    planned += bytes;
    auto raster = std::make_shared<Raster>(wanted.like);
    raster->last_frame = frame_;
    const bool is_bitmap = wanted.source.native_size.isValid();
    // The source's identity goes along, so that what it rasterises outlives the job.
    std::future<void> done =
        RunPooled([raster, identity = wanted.source.identity, rasterize = std::move(wanted.source.rasterize),
                   is_bitmap] { Trim(*raster, Made(rasterize, *raster), is_bitmap); },
                  Priority::kBehind);
    entries_[wanted.key].identity = wanted.source.identity;
    prefetched_.push_back({wanted.key, std::move(raster), bytes, std::move(done)});
    return true;
  });
}

void RasterCache::Collect() {
  std::erase_if(prefetched_, [&](Prefetched& job) {
    if (job.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const auto entry = entries_.find(job.key);
    if (entry != entries_.end() && !entry->second.identity.expired() && !Has(job.key, *job.raster)) {
      job.raster->last_frame = frame_;  // new, and not to be taken for the least used
      entry->second.rasters.push_back(std::move(job.raster));
      ++rasterized_count_;
    }
    return true;
  });
}

void RasterCache::MakeRequested() {
  const auto make = [](const NewRaster& job) {
    Trim(*job.raster, Made(job.rasterize, *job.raster), job.is_bitmap);
  };
  // A film's or a camera's picture, new in every frame, is taken as it is: waking a thread for it would
  // cost more than the work, and on a busy machine much more.
  const auto as_it_is = std::stable_partition(new_rasters_.begin(), new_rasters_.end(),
                                              [](const NewRaster& job) { return !job.as_it_is; });
  std::for_each(as_it_is, new_rasters_.end(), make);
  const auto to_make = static_cast<std::size_t>(as_it_is - new_rasters_.begin());
  InParallel(to_make, [&](std::size_t index) { make(new_rasters_[index]); });
  // Tinting is a plain pass over the pixels; a pulsing button's copy costs less than waking a thread.
  std::size_t tinted = 0;
  for (const NewTint& job : new_tints_) tinted += PixelsOf(job.plain->image).size();
  const auto tint = [this](std::size_t index) { Tint(*new_tints_[index].raster, *new_tints_[index].plain); };
  if (tinted <= kFewPixels) {
    for (std::size_t index = 0; index < new_tints_.size(); ++index) tint(index);
  } else {
    InParallel(new_tints_.size(), tint);
  }
  rasterized_count_ += new_rasters_.size();
  frame_rasterized_count_ = new_rasters_.size();
  made_new_ = !new_rasters_.empty();
  new_rasters_.clear();
  new_tints_.clear();
}

void RasterCache::EndFrame() {
  // A colour tween makes a tinted copy a frame; they are cheap to make again.
  constexpr std::uint64_t kMaxIdleTintFrames = 10;
  StartPrefetches();
  std::erase_if(entries_, [this](const auto& item) {
    const bool awaited = std::any_of(prefetched_.begin(), prefetched_.end(),
                                     [&](const auto& job) { return job.key == item.first; });
    return item.second.identity.expired() || (item.second.rasters.empty() && !awaited);
  });
  bytes_ = 0;
  for (auto& [key, entry] : entries_) {
    if (!still_) {
      // Swapped, so that neither list is allocated again in every frame.
      std::swap(entry.last_placements, entry.placements);
      entry.placements.clear();
    }
    std::erase_if(entry.rasters, [this](const auto& raster) {
      return frame_ - raster->last_frame > (raster->tint == kUntinted ? kMaxIdleFrames : kMaxIdleTintFrames);
    });
    for (const auto& raster : entry.rasters) bytes_ += raster->image.sizeInBytes();
  }
  if (bytes_ > budget_) Evict();
}

void RasterCache::Evict() {
  std::vector<std::pair<Entry*, std::shared_ptr<Raster>>> unused;
  for (auto& [key, entry] : entries_) {
    for (const auto& raster : entry.rasters) {
      if (raster->last_frame != frame_) unused.emplace_back(&entry, raster);
    }
  }
  std::sort(unused.begin(), unused.end(),
            [](const auto& a, const auto& b) { return a.second->last_frame < b.second->last_frame; });
  for (const auto& [entry, raster] : unused) {
    if (bytes_ <= budget_) break;
    bytes_ -= raster->image.sizeInBytes();
    std::erase(entry->rasters, raster);
  }
}

}  // namespace lyrabee::platform
