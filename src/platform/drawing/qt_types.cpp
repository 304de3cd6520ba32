/*
 * Allocates, copies and measures the pixel buffers that rasters are kept in. Copies and cleared
 * images both get their memory from one allocator, which maps large buffers directly and leaves
 * the rest to Qt. A mapped image carries its own cleanup, so callers treat both kinds alike.
 */
#include "platform/drawing/qt_types.h"

#include <sys/mman.h>

#include <cstring>
#include <memory>
#include <span>

namespace lyrabee::platform {
namespace {

/// Smaller ones come and go too often for a mapping each, and leave little behind them in the heap.
constexpr qsizetype kOwnPagesBytes = qsizetype{256} << 10;

struct Mapping {
  void* start;
  std::size_t bytes;
};

// Qt calls this once the last image sharing the pixels is gone; munmap needs the length, hence the
// record.
void Unmap(void* info) {
  const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(info));
  munmap(mapping->start, mapping->bytes);
}

}  // namespace

QImage KeptImage(QSize size, QImage::Format format) {
  // Rows are padded to four bytes: 3 pixels of 8 bits give (24 + 31) / 32 * 4 = 4.
  const qsizetype line =
      (qsizetype{size.width()} * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
  const qsizetype bytes = line * size.height();
  if (size.isEmpty() || bytes < kOwnPagesBytes) return {size, format};
  void* const start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) return {size, format};
  return {static_cast<uchar*>(start),
          size.width(),
          size.height(),
          line,
          format,
          Unmap,
          new Mapping{start, static_cast<std::size_t>(bytes)}};
}

QImage ClearKeptImage(QSize size) {
  QImage image = KeptImage(size, QImage::Format_ARGB32_Premultiplied);
  // Pixels from Qt's own allocation start out uninitialised.
  image.fill(Qt::transparent);
  return image;
}

QImage KeptCopy(const QImage& image, const QRect& part) {
  const QRect area = part & image.rect();
  QImage copy = KeptImage(area.size(), image.format());
  const qsizetype row_bytes = qsizetype{area.width()} * image.depth() / 8;
  const qsizetype skip = qsizetype{area.x()} * image.depth() / 8;
  // Row by row, as the two images may differ in bytes per line.
  for (int y = 0; y < area.height(); ++y)
    std::memcpy(copy.scanLine(y), image.constScanLine(area.y() + y) + skip, row_bytes);
  return copy;
}

Image FromQt(QImage pixels) {
  if (pixels.isNull()) return {};
  pixels.convertTo(pixels.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  return Image(std::make_shared<const Image::Data>(Image::Data{std::move(pixels)}));
}

QRect PaintedArea(const QImage& image) {
  const auto painted = [](QRgb pixel) { return qAlpha(pixel) != 0; };
  QRect area;
  for (int y = 0; y < image.height(); ++y) {
    const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
    const auto first = std::find_if(row.begin(), row.end(), painted);
    if (first == row.end()) continue;
    // One past the last painted pixel: with pixels 3 and 7 painted, the width is 8 - 3 = 5.
    const auto end = std::find_if(row.rbegin(), row.rend(), painted).base();
    area |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
  }
  return area;
}

}  // namespace lyrabee::platform
