#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/draw_list.h"
#include "platform/image.h"

namespace lyrabee::platform {

/// The image to draw, and what it shows.
struct RenderTarget {
  int width = 1920;
  int height = 1080;
  /// The part of the draw list's space that is stretched over the image.
  Rect view{0, 0, kDesignSize.x, kDesignSize.y};
  Color background{0, 0, 0, 1};
};

/// A rectangle of a target's pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// Turns draw lists into images, on several threads. Vector pictures and text are rasterised at the size at
/// which they appear and kept within a memory budget. It costs nothing until it draws.
class Renderer {
 public:
  static constexpr std::size_t kDefaultCacheBytes = std::size_t{48} << 20;
  /// Without a budget of its own, the cache holds `kDefaultCacheBytes` until it draws a moving frame, and
  /// from then on as many pixels as this many frames of the size drawn: enough for a scene's layers and what
  /// it holds ready to show. What a screen needs grows with the window's pixels, so a smaller window keeps
  /// less: in a window of 1280 x 720 a floor of 48 MB and ten frames had kept the cache full of earlier
  /// screens' rasters through a whole game, and raised the program's peak by some 25 MB.
  static constexpr int kCachedScreens = 6;

  /// How moving frames treat a raster that is not made yet.
  enum class Pace {
    /// A frame never waits for what a raster of another size can stand in for: the window's.
    kLive,
    /// Each frame waits for its rasters, so that it is sharp and the same on every run: a film's.
    kPatient,
  };

  /// A `cache_bytes` of 0: as above.
  explicit Renderer(std::size_t cache_bytes = 0, Pace pace = Pace::kLive);
  ~Renderer();

  /// A still picture: everything is sharp, and the result does not depend on earlier calls.
  Image Render(const DrawList& list, const RenderTarget& target = {});
  /// One frame of a moving picture: whatever is growing or shrinking is stretched from a near size instead
  /// of being rasterised again.
  Image RenderFrame(const DrawList& list, const RenderTarget& target = {});
  /// The same frame painted straight into the caller's opaque pixels: `target.width` by `target.height` of
  /// `PixelFormat::kBgrx`, rows `stride` bytes apart. The background must be opaque.
  void RenderFrameInto(const DrawList& list, const RenderTarget& target, std::uint8_t* pixels, int stride);
  /// Plans a frame for `PaintChangesInto` and tells which rectangles of the target it changes from the last
  /// frame painted that way, or nothing when it looks the same. `kept` says that the target still holds
  /// that frame; without it, or after a change of size, view or background, the whole target changes. The
  /// list must stay as it is until the frame is painted.
  std::vector<PixelRect> PlanChanges(const DrawList& list, const RenderTarget& target, bool kept);
  /// Paints the planned frame's changes into pixels like those of `RenderFrameInto`, which hold the last
  /// frame painted this way where they do not change.
  void PaintChangesInto(std::uint8_t* pixels, int stride);
  /// Makes in the background, a few at a time, what `unseen` would need if it came onto the screen of the
  /// last frame as it stands: for what a scene holds but does not show yet. Its work never holds up a frame.
  void Prefetch(const DrawList& unseen);
  /// False when the last frame held something that drawing the same list once more would sharpen.
  bool IsSettled() const;

  std::size_t CachedBytes() const;
  /// How many pictures and texts have been rasterised so far.
  std::size_t RasterizedCount() const;
  /// How many of them the last frame waited for.
  std::size_t FrameRasterizedCount() const;
  /// How many pixels the last `PaintChangesInto` painted afresh, those of what it keeps painted below the
  /// motion included: the work that a frame of a screen nobody touches costs.
  std::int64_t PaintedArea() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lyrabee::platform
