#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/color.h"

namespace lyrabee::platform {

/// The order of one pixel's bytes in memory.
enum class PixelFormat {
  kBgra,  ///< Colour premultiplied by alpha.
  kBgrx,  ///< Opaque; the fourth byte is 255.
  kRgba,  ///< Straight alpha.
  kRgb,
};

/// A bitmap that never changes. Copies share their pixels and compare equal; the default one is empty and
/// draws nothing, and so is whatever is made from it. Usable from any thread.
class Image {
 public:
  struct Data;

  Image() = default;
  explicit Image(std::shared_ptr<const Data> data);

  /// Copies the pixels; `stride` is the distance between rows in bytes. Wholly clear pixels given with
  /// straight alpha keep their colour in `PixelAt` and `EncodePng`; the images made from this one drop it.
  static Image FromPixels(int width, int height, const void* pixels, int stride, PixelFormat format);
  static Image Filled(int width, int height, Color color);
  /// Reads a PNG or a JPEG, turned upright if the camera said so. Empty when it is neither.
  static Image Decode(std::string_view bytes);
  static Image Load(const std::string& file);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Image&) const = default;

  /// The same pixels under a name ("word:cat"), by which logs and the driver tell what is shown.
  Image Named(std::string name) const;
  std::string Name() const;

  int Width() const;
  int Height() const;
  /// Rows from the top, as `PixelFormat::kBgra`.
  const std::uint8_t* Pixels() const;
  int Stride() const;
  /// Counted from the top left; clear outside the image.
  Color PixelAt(int x, int y) const;

  std::string EncodePng() const;
  /// Translucent parts are laid on white.
  std::string EncodeJpeg(int quality = 85) const;

  /// The part of the given rectangle that lies in the image.
  Image Cropped(int x, int y, int width, int height) const;
  Image Scaled(int width, int height) const;
  /// Fitted into the given size with its shape kept; never enlarged.
  Image Shrunk(int max_width, int max_height) const;
  /// Left and right swapped.
  Image Mirrored() const;

  /// For the platform layer's own use.
  const std::shared_ptr<const Data>& Shared() const { return data_; }

 private:
  std::shared_ptr<const Data> data_;
};

}  // namespace lyrabee::platform
