#include "platform/drawing/typesetting.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "platform/drawing/qt_application.h"
#include "platform/drawing/qt_types.h"

namespace lyrabee::platform {
namespace {

/// All text is shaped at this size and then scaled, so a label breaks the same way in every window.
constexpr int kShapingSize = 128;
/// The least spacing that Qt can hold. Any spacing turns ligatures off, and a child must see "f" and "i".
constexpr qreal kHairSpace = 1.0 / 64;
constexpr qreal kUnboundedWidth = 1e6;

/// How far the baseline lies below the middle of its line, in font sizes: what makes a word look centred.
qreal BaselineDrop(Font font) { return font == Font::kLearning ? 0.32 : 0.34; }

/// A text broken into lines. Qt ties its fonts to a thread, so this is made where it is used and not kept.
class SetText {
 public:
  explicit SetText(const TextLayout::Data& source)
      : style_(source.style), scale_(source.style.size / kShapingSize) {
    for (const TextSpan& span : source.spans) text_ += ToQt(span.text);
    QFont font = LoadFont(style_.font, kShapingSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style_.letter_spacing / scale_ + kHairSpace);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setFont(font);
    layout_.setTextOption(option);
    layout_.setText(JoinHangulWords(QString(text_).replace('\n', QChar::LineSeparator)));
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
      line.setLineWidth(style_.wrap_width > 0 ? style_.wrap_width / scale_ : kUnboundedWidth);
      width_ = std::max(width_, line.naturalTextWidth() * scale_);
    }
    layout_.endLayout();
  }

  TextMetrics Metrics() const {
    TextMetrics metrics{.size = FromQt(QPointF(width_, LineHeight() * layout_.lineCount())),
                        .line_count = layout_.lineCount(),
                        .letters = {}};
    std::size_t offset = 0;
    for (int at = 0, next = 0; at < text_.size(); at = next) {
      next = at + (text_[at].isHighSurrogate() ? 2 : 1);
      const QTextLine line = layout_.lineForTextPosition(shaped_index_[at]);
      const qreal left = line.cursorToX(shaped_index_[at]) * scale_;
      const qreal right = line.cursorToX(shaped_index_[next]) * scale_;
      const QRectF box(Indent(line) + left, LineHeight() * line.lineNumber(), right - left, LineHeight());
      metrics.letters.push_back({.offset = offset, .line = line.lineNumber(), .box = FromQt(box)});
      offset += QStringView(text_).sliced(at, next - at).toUtf8().size();
    }
    return metrics;
  }

  /// The shapes of a stretch of the text, given in UTF-16 units.
  QPainterPath Outlines(qsizetype from, qsizetype length) const {
    QPainterPath outlines;
    outlines.setFillRule(Qt::WindingFill);
    for (int index = 0; index < layout_.lineCount(); ++index) {
      const QTextLine line = layout_.lineAt(index);
      const int begin = std::max(shaped_index_[from], line.textStart());
      const int end = std::min(shaped_index_[from + length], line.textStart() + line.textLength());
      if (begin >= end) continue;
      const qreal baseline = LineHeight() * (index + 0.5) + style_.size * BaselineDrop(style_.font);
      for (const QGlyphRun& run : line.glyphRuns(begin, end - begin)) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
          const QPointF pen =
              (positions[i] - QPointF(0, line.ascent())) * scale_ + QPointF(Indent(line), baseline);
          outlines.addPath(
              QTransform(scale_, 0, 0, scale_, pen.x(), pen.y()).map(run.rawFont().pathForGlyph(glyphs[i])));
        }
      }
    }
    return outlines;
  }

 private:
  /// Korean is wrapped at its spaces, as English is; left alone, Qt would break after any syllable.
  QString JoinHangulWords(const QString& plain) {
    constexpr QChar kWordJoiner(0x2060);
    QString joined;
    for (qsizetype at = 0; at < plain.size(); ++at) {
      const bool inside_word = at > 0 && plain[at].isLetterOrNumber() && plain[at - 1].isLetterOrNumber();
      const bool hangul = inside_word && (plain[at].script() == QChar::Script_Hangul ||
                                          plain[at - 1].script() == QChar::Script_Hangul);
      if (hangul && style_.wrap_width > 0) joined += kWordJoiner;
      shaped_index_.push_back(static_cast<int>(joined.size()));
      joined += plain[at];
    }
    shaped_index_.push_back(static_cast<int>(joined.size()));
    return joined;
  }

  qreal LineHeight() const { return style_.size * style_.line_height; }

  qreal Indent(const QTextLine& line) const {
    const qreal room = width_ - line.naturalTextWidth() * scale_;
    return style_.align == TextAlign::kLeft ? 0 : style_.align == TextAlign::kCenter ? room / 2 : room;
  }

  const TextStyle& style_;
  qreal scale_;
  QString text_;
  /// Where each unit of `text`, and its end, stands in the text given to `layout`.
  std::vector<int> shaped_index_;
  QTextLayout layout_;
  qreal width_ = 0;
};

}  // namespace

QFont LoadFont(Font font, int pixelSize) {
  [[maybe_unused]] static const bool kRegistered = [] {
    EnsureQtIsStarted();
    const QString file = ToQt(files::Resource("fonts/Jua.ttf"));
    if (QFontDatabase::addApplicationFont(file) < 0)
      log::Error("Cannot load the font {}", file.toStdString());
    return true;
  }();
  QFont loaded(font == Font::kLearning ? QStringList{"Andika", "NanumSquareRound", "NanumGothic"}
                                       : QStringList{"Jua", "NanumGothic", "Andika"});
  loaded.setBold(font == Font::kLearning);
  loaded.setPixelSize(pixelSize);
  loaded.setHintingPreference(QFont::PreferNoHinting);
  return loaded;
}

TextMetrics MeasureText(const TextLayout::Data& text) { return SetText(text).Metrics(); }

QRectF InkBox(const TextLayout& layout) {
  constexpr qreal kOverhang = 0.4;
  const TextStyle& style = layout.Shared()->style;
  const qreal margin = std::ceil(style.size * kOverhang + style.outline_width +
                                 std::max(std::abs(style.shadow_offset.x), std::abs(style.shadow_offset.y)));
  return QRectF(QPointF(), ToQt(layout.Size())).adjusted(-margin, -margin, margin, margin);
}

QImage RasterizeText(const TextLayout& layout, QSize size) {
  const TextLayout::Data& text = *layout.Shared();
  const TextStyle& style = text.style;
  const SetText set(text);
  std::vector<QPainterPath> shapes;
  qsizetype from = 0;
  for (const TextSpan& span : text.spans) {
    const qsizetype length = ToQt(span.text).size();
    shapes.push_back(set.Outlines(from, length));
    from += length;
  }

  QImage image = ClearImage(size);
  const QRectF box = InkBox(layout);
  // Strokes and letters overlap, so a silhouette is painted solid and then faded as a whole.
  const auto silhouette = [&](Color color, QPointF offset) {
    QImage layer = ClearImage(size);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / box.width(), size.height() / box.height());
    painter.translate(offset - box.topLeft());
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
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size.width() / box.width(), size.height() / box.height());
  painter.translate(-box.topLeft());
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    painter.fillPath(shapes[i], ToQt(text.spans[i].color.value_or(style.color)));
  }
  painter.end();
  return image;
}

}  // namespace lyrabee::platform
