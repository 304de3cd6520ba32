#pragma once

#include <QImage>
#include <QTransform>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace lyrabee::platform {

/// What a source paints at one size: an image that holds all of it, and where that lies in the whole.
struct Rasterized {
  QImage image;
  QPoint offset{};
};

/// Something that can be turned into pixels at any size: a picture, a nine-slice of one, a text.
struct RasterSource {
  /// Its rasters are dropped when this is gone.
  std::shared_ptr<const void> identity;
  /// Tells apart the sources that are made from one identity.
  std::array<float, 7> variant{};
  /// A bitmap's own size; it gains nothing from being stretched ahead of time.
  QSize native_size{};
  /// The share of the whole that its paint reaches, as far as is known.
  qreal coverage = 1;
  /// Runs on any thread.
  std::function<Rasterized(QSize)> rasterize{};
};

/// A source at one size and tint, without its empty margins.
struct Raster {
  /// Of the whole source.
  QSize size;
  QRgb tint = 0;
  /// Null until `RasterCache::MakeRequested`, and for good when nothing is painted.
  QImage image{};
  /// Where `image` lies in the whole.
  QPoint offset{};
  /// Paint reaches the image's edge, which therefore needs antialiasing when turned.
  bool hard_edges = false;
  /// Made mirrored, for a copy that is shown flipped: Qt would resample a picture drawn flipped.
  bool mirrored_x = false;
  bool mirrored_y = false;
  std::uint64_t last_frame = 0;
};

struct PlacedRaster {
  std::shared_ptr<const Raster> raster;
  /// From the whole raster's pixels to those of the target.
  QTransform to_target;
};

/// Chooses the size at which each source is rasterised, and keeps the results.
///
/// What stands still gets exactly the pixels it covers and is copied one to one, which is both the sharpest
/// and the fastest. What is changing size borrows a raster of a near size until it comes to rest.
///
/// A frame waits only for what nothing else can stand in for. What comes to rest at a size not made yet, or
/// grows well past the rasters it has, is shown from the nearest of them while the right one is made in the
/// background; a larger one is shrunk for as long as it takes. A large picture that comes on unannounced is
/// first shown from a quarter of its pixels, and as sharp a few frames later.
class RasterCache {
 public:
  /// `patient`: no frame is drawn from a stand-in that waits for its own size, and nothing is made ahead in
  /// the background, so that the frames do not depend on the machine's speed.
  explicit RasterCache(std::size_t budget, bool patient = false) : budget_(budget), patient_(patient) {}
  /// Waits for the rasters that are being made behind the frames.
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;
  /// In bytes of pixels.
  void SetBudget(std::size_t budget) { budget_ = budget; }

  /// A still takes no account of what earlier frames showed.
  void BeginFrame(bool still);
  /// `placement` leads from the unit square to the target's pixels. The tint's alpha is ignored.
  PlacedRaster Request(const RasterSource& source, const QTransform& placement, QRgb tint);
  /// For what is not on the screen yet but may come onto it, such as the next stretch of a scrolled road or
  /// a popup that is still hidden: a raster at the size it would have now is made in the background, and is
  /// taken by the first `Request` for it once it is done. Only sizes that are not made yet are made, a few at
  /// a time, the largest first, and only after a frame that had no new rasters of its own, so that they never
  /// slow down the first frame of a screen, and while they leave room in the budget for what is shown. Only
  /// the plain raster is made: a tinted copy of it is quick.
  void Prefetch(const RasterSource& source, const QTransform& placement);
  /// Starts what `Prefetch` asked for, as far as there is room.
  void StartPrefetches();
  /// Fills in, side by side, the rasters that were asked for and are new.
  void MakeRequested();
  /// Frees what is dead, and then what has been unused longest while over the budget.
  void EndFrame();

  bool IsSettled() const { return settled_; }
  std::size_t Bytes() const { return bytes_; }
  std::size_t RasterizedCount() const { return rasterized_count_; }
  /// Made while the last frame waited, in `MakeRequested`.
  std::size_t FrameRasterizedCount() const { return frame_rasterized_count_; }

 private:
  struct Placement {
    QTransform transform;
    /// Of the frames just before, how many in a row showed it at this size and turn.
    std::uint64_t rested = 0;
  };
  struct Entry {
    std::weak_ptr<const void> identity;
    std::vector<std::shared_ptr<Raster>> rasters;
    std::vector<Placement> last_placements;
    std::vector<Placement> placements;
  };
  struct NewRaster {
    std::shared_ptr<Raster> raster;
    std::function<Rasterized(QSize)> rasterize;
    bool is_bitmap;
    /// A bitmap at its own size and unflipped, which needs no work.
    bool as_it_is;
  };
  struct NewTint {
    std::shared_ptr<Raster> raster;
    std::shared_ptr<const Raster> plain;
  };
  using Key = std::pair<const void*, std::array<float, 7>>;
  /// Belongs to its entry only once it is done, so that nothing else reads it while it is being made.
  struct Prefetched {
    Key key;
    std::shared_ptr<Raster> raster;
    /// What it is expected to hold.
    std::size_t bytes;
    std::future<void> done;
  };

  /// `rested`: as in `Placement`.
  QSize ChooseSize(const Entry& entry, const RasterSource& source, const QTransform& placement,
                   std::uint64_t rested);
  static std::uint64_t Rested(const Entry& entry, const QTransform& placement);
  /// `like` (its size and flips) if it is made or must be made now; otherwise the size and flips of a raster
  /// that can be shown meanwhile, while `like` is made in the background. `exact` is the size on the target.
  Raster StandIn(Entry& entry, const Key& key, const RasterSource& source, const Raster& like, QSize exact);
  bool IsRunning(const Key& key) const;
  /// What the rasters kept and those being made take.
  std::size_t PlannedBytes() const;
  /// Asks for a raster like `like` to be made in the background.
  void Want(const Key& key, const RasterSource& source, const Raster& like, bool shown);
  /// Whether a plain raster of this size and these flips is made.
  bool Has(const Key& key, const Raster& like) const;
  bool ShouldSnap(const Entry& entry, const QTransform& placement);
  /// `like` gives the size, the tint and the flips.
  std::shared_ptr<Raster> Obtain(Entry& entry, const RasterSource& source, const Raster& like);
  /// Hands finished prefetches to their entries.
  void Collect();
  void Evict();

  std::size_t budget_;
  bool patient_;
  std::map<Key, Entry> entries_;
  std::vector<Prefetched> prefetched_;
  struct Wanted {
    Key key;
    RasterSource source;
    /// Its size and flips.
    Raster like;
    std::uint64_t frame;
    /// For what is on the screen, which goes first.
    bool shown;
  };
  std::vector<Wanted> wanted_;
  /// Whether `wanted_` is in the order in which it is started: what is shown first, then the largest.
  bool wanted_sorted_ = true;
  bool made_new_ = false;
  std::vector<NewRaster> new_rasters_;
  std::vector<NewTint> new_tints_;
  std::uint64_t frame_ = 0;
  bool still_ = false;
  bool settled_ = true;
  std::size_t bytes_ = 0;
  std::size_t rasterized_count_ = 0;
  std::size_t frame_rasterized_count_ = 0;
};

}  // namespace lyrabee::platform
