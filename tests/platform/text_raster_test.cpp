#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>

#include "platform/drawing/qt_types.h"
#include "platform/drawing/typesetting.h"

namespace lyrabee::platform {
namespace {

/// The straightforward way: each silhouette stroked with a wide round pen and filled on a layer of its own.
QImage StrokedText(const TextLayout& layout, QSize size) {
  const TextStyle& style = layout.Shared()->style;
  const std::vector<QPainterPath> shapes = TextShapes(layout);
  const QRectF box = InkBox(layout);
  const auto place = [&](QPainter& painter, QPointF offset) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / box.width(), size.height() / box.height());
    painter.translate(offset - box.topLeft());
  };
  QImage image = ClearImage(size);
  const auto silhouette = [&](Color color, QPointF offset) {
    QImage layer = ClearImage(size);
    QPainter painter(&layer);
    place(painter, offset);
    const QColor solid = ToQt(Color{color.r, color.g, color.b, 1});
    const QPen pen(solid, 2 * style.outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QPainterPath& shape : shapes) {
      if (style.outline_width > 0) painter.strokePath(shape, pen);
      painter.fillPath(shape, solid);
    }
    QPainter target(&image);
    target.setOpacity(color.a);
    target.drawImage(0, 0, layer);
  };
  if (style.shadow_color.a > 0) silhouette(style.shadow_color, ToQt(style.shadow_offset));
  if (style.outline_width > 0 && style.outline_color.a > 0) silhouette(style.outline_color, {});
  QPainter painter(&image);
  place(painter, {});
  for (std::size_t i = 0; i < shapes.size(); ++i)
    painter.fillPath(shapes[i], ToQt(layout.Shared()->spans[i].color.value_or(style.color)));
  return image;
}

/// Wide-pen stroking follows curves less closely than the distance does, so a few pixels of the edge come out
/// a third of a pixel apart: the share of those is what tells a faithful copy from a wrong one.
struct Difference {
  /// Of the pixels that differ in some channel by more than a fifth.
  double far_apart = 0;
  /// Of all channels, from 0 to 255.
  double mean = 0;
};

constexpr int kFifth = 51;

Difference Compare(const QImage& one, const QImage& other) {
  Difference difference;
  for (int y = 0; y < one.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
    for (int x = 0; x < one.width(); ++x) {
      int most = 0;
      for (const int shift : {0, 8, 16, 24}) {
        const auto channel = [shift](QRgb pixel) { return static_cast<int>((pixel >> shift) & 0xFF); };
        const int apart = std::abs(channel(a[x]) - channel(b[x]));
        most = std::max(most, apart);
        difference.mean += apart;
      }
      difference.far_apart += most > kFifth;
    }
  }
  const double pixels = 1.0 * one.width() * one.height();
  difference.far_apart /= pixels;
  difference.mean /= 4 * pixels;
  return difference;
}

TEST(TextRaster, LooksAsIfStrokedWithARoundPen) {
  const Color coral = Color::Hex(0xF85C58);
  const Color white{1, 1, 1, 1};
  const Color ink = Color::Hex(0x43325E, 0.2F);
  const TextStyle praise{.size = 150,
                         .color = coral,
                         .outline_width = 10,
                         .outline_color = white,
                         .shadow_offset = {0, 8},
                         .shadow_color = ink};
  const struct {
    std::vector<TextSpan> spans;
    TextStyle style;
    float stretch;
  } cases[] = {
      // The praise word of the answer feedback, at its size and shrunk on a small window.
      {{{"GOOD JOB!"}}, praise, 1},
      {{{"GOOD JOB!"}}, praise, 0.37F},
      // A title in two colours with a half-seen outline, a dark shadow to the side, and the learning font.
      {{{"sh", coral}, {"ip 배"}},
       {.font = Font::kLearning,
        .size = 90,
        .outline_width = 4.5F,
        .outline_color = Color::Hex(0x1C69BE, 0.6F),
        .shadow_offset = {3, 5},
        .shadow_color = Color::Hex(0x43325E, 0.7F)},
       1.5F},
      // Only an outline, and only a shadow.
      {{{"Lesson 12"}}, {.size = 60, .outline_width = 5, .outline_color = Color::Hex(0x1C69BE)}, 1},
      {{{"Play"}}, {.size = 48, .shadow_offset = {0, 4}, .shadow_color = ink}, 1},
  };
  for (const auto& [spans, style, stretch] : cases) {
    const TextLayout layout(spans, style);
    const QSize size = (InkBox(layout).size() * stretch).toSize();
    const Difference difference = Compare(RasterizeText(layout, size), StrokedText(layout, size));
    EXPECT_LT(difference.far_apart, 0.002) << layout.Text() << " at " << stretch;
    EXPECT_LT(difference.mean, 0.5) << layout.Text() << " at " << stretch;
  }
}

}  // namespace
}  // namespace lyrabee::platform
