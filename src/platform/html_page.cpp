#include "platform/html_page.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QtMath>

#include "platform/drawing/qt_application.h"
#include "platform/drawing/qt_types.h"

namespace lyrabee::platform {
namespace {

constexpr int kTextSize = 34;
constexpr int kMargin = 64;
constexpr QRgb kInk = 0x43325E;
/// Some 300 lines. A longer page is cut off, so that no server can make the app take all memory.
constexpr int kMaxHeight = 16000;

/// A page comes from the network, and must not be able to show the files of this machine.
class SealedDocument final : public QTextDocument {
  QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return ClearImage({1, 1}); }
};

}  // namespace

Image RenderHtmlPage(std::string_view html, int width) {
  if (width <= 0) return {};
  EnsureQtIsStarted();
  QFont font(QStringList{"NanumSquareRound", "NanumGothic"});
  font.setPixelSize(kTextSize);
  SealedDocument page;
  page.setDefaultFont(font);
  page.setDefaultStyleSheet("p, li { line-height: 135%; }");
  page.setDocumentMargin(kMargin);
  page.setHtml(ToQt(html));
  page.setTextWidth(width);

  QImage image(width, std::min(qCeil(page.size().height()), kMaxHeight), QImage::Format_RGB32);
  image.fill(Qt::white);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, kInk);
  context.clip = image.rect();
  QPainter painter(&image);
  page.documentLayout()->draw(&painter, context);
  painter.end();
  return FromQt(std::move(image));
}

}  // namespace lyrabee::platform
