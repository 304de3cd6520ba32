#include "platform/drawing/qt_types.h"

#include <memory>
#include <span>

namespace lyrabee::platform {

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
    const auto end = std::find_if(row.rbegin(), row.rend(), painted).base();
    area |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
  }
  return area;
}

}  // namespace lyrabee::platform
