#include "platform/vector_image.h"

#include <librsvg/rsvg.h>

#include <QXmlStreamReader>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "platform/drawing/qt_types.h"

namespace lyrabee::platform {

struct VectorImage::Data {
  std::string text;
  Vec2 size;
};

namespace {

Vec2 CanvasSize(const std::string& svg) {
  QXmlStreamReader reader(QByteArray::fromRawData(svg.data(), std::ssize(svg)));
  if (!reader.readNextStartElement() || reader.name() != u"svg") return {0, 0};
  const QStringList box =
      reader.attributes().value("viewBox").toString().replace(',', ' ').simplified().split(' ');
  return box.size() == 4 ? Vec2{box[2].toFloat(), box[3].toFloat()} : Vec2{0, 0};
}

void Paint(const VectorImage::Data& picture, QImage& image) {
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                          static_cast<int>(image.bytesPerLine()));
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle canvas{0, 0, picture.size.x, picture.size.y};
  cairo_scale(cairo, image.width() / canvas.width, image.height() / canvas.height);

  // Parsed anew each time: that is quick beside the painting, and a handle must stay on one thread.
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.text.data()),
                                                 picture.text.size(), &error);
  if (handle != nullptr) {
    rsvg_handle_render_document(handle, cairo, &canvas, &error);
    g_object_unref(handle);
  }
  if (error != nullptr) {
    log::Error("Cannot draw an SVG picture: {}", error->message);
    g_error_free(error);
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
}

}  // namespace

VectorImage VectorImage::FromText(std::string svg) {
  const Vec2 size = CanvasSize(svg);
  VectorImage picture;
  if (size.x > 0 && size.y > 0) picture.data_ = std::make_shared<const Data>(Data{std::move(svg), size});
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
  QImage image = ClearImage({width, height});
  Paint(*data_, image);
  return FromQt(std::move(image));
}

}  // namespace lyrabee::platform
