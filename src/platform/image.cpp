/*
 * Implements the immutable bitmap on top of `QImage`. What draws, scales or crops works on
 * `pixels`; `straight` is a second copy with unmultiplied alpha, present only when premultiplying
 * would lose colours, and then preferred for reading a pixel and for PNG. A change makes a new
 * `Data` and leaves the shared one alone, so copies can go on using it. Failures and empty input
 * give an empty image.
 */
#include "platform/image.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <span>

#include "base/files.h"
#include "platform/drawing/qt_types.h"

namespace lyrabee::platform {
namespace {

QImage::Format QtFormat(PixelFormat format) {
  switch (format) {
    case PixelFormat::kBgra:
      // Qt's 32-bit formats are native words 0xAARRGGBB, whose bytes lie as B, G, R, A on a
      // little-endian machine.
      return QImage::Format_ARGB32_Premultiplied;
    case PixelFormat::kBgrx:
      return QImage::Format_RGB32;
    case PixelFormat::kRgba:
      return QImage::Format_RGBA8888;
    case PixelFormat::kRgb:
      return QImage::Format_RGB888;
  }
  return QImage::Format_Invalid;
}

/// Whether a straight-alpha image has a wholly clear pixel that is not black.
bool HasColouredClearPixels(const QImage& straight) {
  for (int y = 0; y < straight.height(); ++y) {
    const std::span row(reinterpret_cast<const QRgb*>(straight.constScanLine(y)), straight.width());
    if (std::ranges::any_of(row, [](QRgb pixel) { return qAlpha(pixel) == 0 && (pixel & RGB_MASK) != 0; }))
      return true;
  }
  return false;
}

// Gives an empty string when Qt cannot write the image, as with a null one.
std::string Encode(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  return image.save(&buffer, format, quality) ? buffer.data().toStdString() : std::string();
}

}  // namespace

Image::Image(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

Image Image::FromPixels(int width, int height, const void* pixels, int stride, PixelFormat format) {
  const QImage borrowed(static_cast<const uchar*>(pixels), width, height, stride, QtFormat(format));
  // `borrowed` points into the caller's memory, which may go after this call, so the pixels are
  // copied.
  if (format != PixelFormat::kRgba) return FromQt(borrowed.copy());

  QImage straight = borrowed.convertToFormat(QImage::Format_ARGB32);
  Image image = FromQt(straight);
  if (!image || !HasColouredClearPixels(straight)) return image;
  // Premultiplying turns a clear red pixel (255, 0, 0, 0) into (0, 0, 0, 0). The second copy costs
  // as much memory as the first, so it is kept only when such a pixel exists.
  return Image(std::make_shared<const Data>(Data{image.data_->pixels, {}, std::move(straight)}));
}

Image Image::Filled(int width, int height, Color color) {
  QImage image(width, height, color.a < 1 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  image.fill(ToQt(color));
  return FromQt(std::move(image));
}

Image Image::Decode(std::string_view bytes) {
  // Nothing is copied here: `bytes` must last until the reader has decoded it, which happens
  // before the return.
  QByteArray borrowed = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
  QBuffer buffer(&borrowed);
  // Whatever lacks the PNG signature is tried as a JPEG. With detection off, Qt tries no other
  // format, and the read fails.
  QImageReader reader(&buffer, bytes.starts_with("\x89PNG") ? "png" : "jpeg");
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(true);
  return FromQt(reader.read());
}

Image Image::Load(const std::string& file) { return Decode(files::Read(file).value_or("")); }

Image Image::Named(std::string name) const {
  // The pixels stay shared, but `Data` is new. Equality compares the pointers, so a named image
  // differs from the one it was made from.
  return data_ ? Image(std::make_shared<const Data>(Data{data_->pixels, std::move(name), data_->straight}))
               : Image();
}

std::string Image::Name() const { return data_ ? data_->name : std::string(); }

int Image::Width() const { return data_ ? data_->pixels.width() : 0; }
int Image::Height() const { return data_ ? data_->pixels.height() : 0; }
const std::uint8_t* Image::Pixels() const { return data_ ? data_->pixels.constBits() : nullptr; }
int Image::Stride() const { return data_ ? static_cast<int>(data_->pixels.bytesPerLine()) : 0; }

Color Image::PixelAt(int x, int y) const {
  if (!data_ || !data_->pixels.valid(x, y)) return {0, 0, 0, 0};
  const QColor color = (data_->straight.isNull() ? data_->pixels : data_->straight).pixelColor(x, y);
  return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

std::string Image::EncodePng() const {
  // For a PNG, "quality" is speed: this is a third of the default's time for a tenth more bytes.
  constexpr int kLightCompression = 80;
  return Encode(data_ && !data_->straight.isNull() ? data_->straight : ToQt(*this), "png", kLightCompression);
}

std::string Image::EncodeJpeg(int quality) const {
  QImage flat = ToQt(*this);
  if (flat.hasAlphaChannel()) {
    // The painter detaches `flat` from any image that shares its pixels. The white goes beneath
    // what is there, so half-clear black ends up mid grey.
    QPainter painter(&flat);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(flat.rect(), Qt::white);
  }
  return Encode(flat, "jpeg", quality);
}

Image Image::Cropped(int x, int y, int width, int height) const {
  // Asking a 100 x 100 image for 50 x 50 at (-10, 0) gives the 40 x 50 that overlap.
  const QRect area = QRect(x, y, width, height) & ToQt(*this).rect();
  return area.isEmpty() ? Image() : FromQt(data_->pixels.copy(area));
}

Image Image::Scaled(int width, int height) const {
  if (!data_) return {};
  return FromQt(data_->pixels.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Image Image::Shrunk(int max_width, int max_height) const {
  if (Width() <= max_width && Height() <= max_height) return *this;
  const QSize size = QSize(Width(), Height()).scaled(max_width, max_height, Qt::KeepAspectRatio);
  // A very long image can round to nothing: 2000 x 10 fitted into 100 x 100 gives 100 x 0, which
  // is raised to 100 x 1.
  return Scaled(std::max(size.width(), 1), std::max(size.height(), 1));
}

Image Image::Mirrored() const { return FromQt(ToQt(*this).mirrored(true, false)); }

}  // namespace lyrabee::platform
