/*
 * Draws SVG text into images with librsvg and cairo, either the whole canvas or only the rectangle
 * that paint reaches. `FromText` reads just the canvas size; each drawing then parses the text
 * anew and goes through `Paint`. The painted rectangle is the one thing that changes after a
 * picture is made: `InkOf` measures it on first need and keeps it under the mutex, where all
 * copies of the picture find it.
 */
#include "platform/vector_image.h"

#include <librsvg/rsvg.h>

#include <QXmlStreamReader>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "platform/drawing/qt_types.h"

namespace lyrabee::platform {

struct VectorImage::Data {
  std::string text;
  Vec2 size;
  Coverage coverage;
  /// Where its paint reaches on the canvas, learnt as it is first drawn.
  mutable std::mutex mutex;
  mutable std::optional<RsvgRectangle> ink;
};

namespace {

/// A pixel of antialiasing on each side, and one more so that a turned raster's edge is soft.
constexpr int kInkMargin = 2;

Vec2 CanvasSize(const std::string& svg) {
  // The reader borrows the bytes of `svg` without copying them, so it must not outlive the string.
  QXmlStreamReader reader(QByteArray::fromRawData(svg.data(), std::ssize(svg)));
  if (!reader.readNextStartElement() || reader.name() != u"svg") return {0, 0};
  // Commas count as spaces: "0,0, 128 64" gives four parts and a canvas of 128 by 64. A part that
  // is no number becomes 0, which `FromText` turns into an empty picture.
  const QStringList box =
      reader.attributes().value("viewBox").toString().replace(',', ' ').simplified().split(' ');
  return box.size() == 4 ? Vec2{box[2].toFloat(), box[3].toFloat()} : Vec2{0, 0};
}

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error and frees it; null means that nothing failed.
void LogError(GError* error) {
  if (error == nullptr) return;
  log::Error("Cannot draw an SVG picture: {}", error->message);
  g_error_free(error);
}

/// Parsed anew each time: a handle must stay on one thread.
Handle Parse(const VectorImage::Data& picture) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.text.data()),
                                                 picture.text.size(), &error);
  LogError(error);
  // A failed parse gives an empty handle, which callers must test; the deleter does not run on
  // null.
  return {handle, g_object_unref};
}

RsvgRectangle CanvasOf(const VectorImage::Data& picture) { return {0, 0, picture.size.x, picture.size.y}; }

/// Paints the canvas stretched to `whole` into `image`, whose top left lies at `origin` of that.
void Paint(const VectorImage::Data& picture, RsvgHandle* handle, QSize whole, QPoint origin, QImage& image) {
  // Cairo paints straight into the memory of `image`, which must therefore have 32-bit
  // premultiplied pixels and outlive the surface.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                          static_cast<int>(image.bytesPerLine()));
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle canvas = CanvasOf(picture);
  // Cairo applies the later call first, so points are scaled and then moved by whole pixels. With
  // a canvas 100 wide stretched to 200 and an origin of 30, x = 20 lands on 40 - 30 = 10.
  cairo_translate(cairo, -origin.x(), -origin.y());
  cairo_scale(cairo, whole.width() / canvas.width, whole.height() / canvas.height);
  GError* error = nullptr;
  rsvg_handle_render_document(handle, cairo, &canvas, &error);
  LogError(error);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
}

/// On the canvas; the whole of it when that cannot be told.
RsvgRectangle InkOf(const VectorImage::Data& picture, RsvgHandle* handle) {
  {
    const std::lock_guard lock(picture.mutex);
    if (picture.ink) return *picture.ink;
  }
  // Measured outside the lock, which the main loop takes to read what is known.
  const RsvgRectangle canvas = CanvasOf(picture);
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  GError* error = nullptr;
  const bool measured = rsvg_handle_get_geometry_for_layer(handle, nullptr, &canvas, &ink, &logical, &error);
  LogError(error);
  const std::lock_guard lock(picture.mutex);
  // A failed measurement is kept as the whole canvas, so it is not tried again.
  picture.ink = measured ? ink : canvas;
  return *picture.ink;
}

}  // namespace

VectorImage VectorImage::FromText(std::string svg, Coverage coverage) {
  const Vec2 size = CanvasSize(svg);
  VectorImage picture;
  if (size.x > 0 && size.y > 0) {
    auto data = std::make_shared<Data>();
    data->text = std::move(svg);
    data->size = size;
    data->coverage = coverage;
    picture.data_ = std::move(data);
  }
  return picture;
}

VectorImage VectorImage::Load(const std::string& file) { return FromText(files::Read(file).value_or("")); }

const std::string& VectorImage::Text() const {
  static const std::string kNone;
  return data_ ? data_->text : kNone;
}

Vec2 VectorImage::Size() const { return data_ ? data_->size : Vec2{0, 0}; }

Rect VectorImage::InkBounds() const {
  const Image image = Rasterize(static_cast<int>(std::ceil(Size().x)), static_cast<int>(std::ceil(Size().y)));
  return FromQt(QRectF(PaintedArea(ToQt(image))));
}

Image VectorImage::Rasterize(int width, int height) const {
  if (!data_ || width <= 0 || height <= 0) return {};
  QImage image = ClearKeptImage({width, height});
  if (const Handle handle = Parse(*data_)) Paint(*data_, handle.get(), image.size(), {}, image);
  return FromQt(std::move(image));
}

InkRaster VectorImage::RasterizeInk(int width, int height) const {
  if (!data_ || width <= 0 || height <= 0) return {};
  // Finding the margins costs about as much as painting them.
  if (data_->coverage == Coverage::kMost) return {.image = Rasterize(width, height)};
  const Handle handle = Parse(*data_);
  if (!handle) return {};
  const RsvgRectangle ink = InkOf(*data_, handle.get());
  const qreal across = width / data_->size.x;
  const qreal down = height / data_->size.y;
  // The corners of a `QRect` are inclusive, hence the - 1. At two pixels per unit, ink from 10.2
  // to 30.3 covers 20.4 to 60.6, so the columns run from 20 - 2 = 18 to 61 + 2 - 1 = 62. The
  // intersection cuts off what lies outside the canvas.
  const QRect reach = QRect(QPoint(qFloor(ink.x * across) - kInkMargin, qFloor(ink.y * down) - kInkMargin),
                            QPoint(qCeil((ink.x + ink.width) * across) + kInkMargin - 1,
                                   qCeil((ink.y + ink.height) * down) + kInkMargin - 1)) &
                      QRect(0, 0, width, height);
  // Tests the ink itself, because the margin gives even an empty one some width.
  if (ink.width <= 0 || ink.height <= 0 || reach.isEmpty()) return {};
  QImage image = ClearKeptImage(reach.size());
  Paint(*data_, handle.get(), {width, height}, reach.topLeft(), image);
  return {.image = FromQt(std::move(image)), .left = reach.x(), .top = reach.y()};
}

void VectorImage::FindInk() const {
  // Less than 1 proves that the ink has been measured, which saves the parsing.
  if (!data_ || data_->coverage == Coverage::kMost || KnownCoverage() < 1) return;
  if (const Handle handle = Parse(*data_)) InkOf(*data_, handle.get());
}

float VectorImage::KnownCoverage() const {
  if (!data_) return 1;
  const std::lock_guard lock(data_->mutex);
  if (!data_->ink) return 1;
  const double whole = double{data_->size.x} * data_->size.y;
  // Ink of 20 by 30 on a canvas of 100 by 100 gives 0.06. Shapes may reach beyond the canvas, so
  // the share is held to 1.
  return static_cast<float>(std::clamp(data_->ink->width * data_->ink->height / whole, 0.0, 1.0));
}

}  // namespace lyrabee::platform
