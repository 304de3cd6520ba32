#include "platform/window.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodQueryEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <chrono>
#include <utility>

#include "platform/drawing/input_translator.h"
#include "platform/drawing/qt_application.h"
#include "platform/drawing/qt_types.h"
#include "platform/renderer.h"

namespace lyrabee::platform {
namespace {

using FrameClock = std::chrono::steady_clock;
constexpr std::chrono::nanoseconds kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// After a longer stall (a suspended laptop) the game carries on from where it was, without racing.
constexpr int kMaxStepsAtOnce = 30;

constexpr QSize kDesign(static_cast<int>(kDesignSize.x), static_cast<int>(kDesignSize.y));
constexpr QSize kSmallestWindow(320, 180);
constexpr Color kLetterbox = Color::Hex(0x241A3A);

}  // namespace

class Window::Surface final : public QRasterWindow {
 public:
  void Run(const std::function<int(int)>& frame) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    due_ = wake_at_ = FrameClock::now();
    const QMetaObject::Connection ticks = connect(&timer_, &QTimer::timeout, [&] {
      const auto steps = (FrameClock::now() - due_ + kFrameTime) / kFrameTime;
      due_ += steps * kFrameTime;
      const int frames =
          steps > 0 ? frame(static_cast<int>(std::min<std::int64_t>(steps, kMaxStepsAtOnce))) : 1;
      wake_at_ = due_ + (std::max(frames, 1) - 1) * kFrameTime;
      WakeAtDue();
    });
    timer_.start(0);
    loop_.exec();
    disconnect(ticks);
  }

  void Stop() { loop_.quit(); }

  std::vector<InputEvent> TakeInput() { return input_.Drain(); }

  bool Show(DrawList& list, Renderer& renderer) {
    // A larger window is filled by stretching: drawing at its own size would cost too many frames.
    const QSize size = FrameSize();
    const bool same = size == frame_size_ && list == shown_ && sharp_;
    if (same || !isExposed()) return false;
    const bool kept = holds_frame_ && size == frame_size_ && StoreSize() == store_size_;
    std::swap(shown_, list);
    list.clear();
    frame_size_ = size;
    const std::vector<PixelRect> changed = renderer.PlanChanges(
        shown_, {.width = size.width(), .height = size.height(), .background = kLetterbox}, kept);
    sharp_ = renderer.IsSettled();
    if (changed.empty()) return false;
    // Only the changed part of a frame goes to the screen. Where the frame is stretched, each of its pixels
    // also tints the window's pixels up to the middle of its neighbours.
    if (kept) {
      const QRectF screen = Screen();
      const qreal scale = straight_ ? 1 / devicePixelRatio() : screen.width() / size.width();
      const qreal reach = straight_ ? 0 : scale + 1;
      for (const PixelRect& rect : changed) {
        update(QRectF(screen.topLeft() + QPointF(rect.x, rect.y) * scale,
                      QSizeF(rect.width, rect.height) * scale)
                   .adjusted(-reach, -reach, reach, reach)
                   .toAlignedRect());
      }
    } else {
      update();
    }
    // An update alone would be painted some milliseconds later, at an uneven pace.
    drawing_with_ = &renderer;
    holds_frame_ = false;  // until it is painted
    QEvent paint_now(QEvent::UpdateRequest);
    QRasterWindow::event(&paint_now);
    drawing_with_ = nullptr;
    sharp_ = sharp_ && holds_frame_;
    return true;
  }

  QSize FrameSize() const { return (Screen().size() * devicePixelRatio()).boundedTo(kDesign); }

  void SetTextField(const std::optional<Rect>& field) {
    if (field == text_field_) return;
    QInputMethod& method = *QGuiApplication::inputMethod();
    if (!field) method.reset();
    text_field_ = field;
    method.update(Qt::ImEnabled | Qt::ImCursorRectangle);
    method.setVisible(field.has_value());
  }

 private:
  /// Where the design screen lies in the window.
  QRect Screen() const {
    const QSize fitted = kDesign.scaled(size(), Qt::KeepAspectRatio);
    return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
  }

  bool event(QEvent* event) override {
    if (event->type() == QEvent::Close) Stop();
    if (event->type() == QEvent::InputMethodQuery) {
      AnswerInputMethod(static_cast<QInputMethodQueryEvent&>(*event));
    } else if (!input_.Take(*event, Screen())) {
      return QRasterWindow::event(event);
    } else if (wake_at_ > due_) {
      wake_at_ = due_;
      WakeAtDue();
    }
    event->accept();
    return true;
  }

  void AnswerInputMethod(QInputMethodQueryEvent& query) const {
    const QRect screen = Screen();
    const qreal scale = qreal(screen.width()) / kDesign.width();
    const QTransform to_window(scale, 0, 0, scale, screen.x(), screen.y());
    query.setValue(Qt::ImEnabled, text_field_.has_value());
    query.setValue(Qt::ImCursorRectangle, to_window.mapRect(ToQt(text_field_.value_or(Rect{}))));
  }

  void WakeAtDue() {
    timer_.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(wake_at_ - FrameClock::now(), {})));
  }

  QSize StoreSize() const { return size() * devicePixelRatio(); }

  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect screen = frame_size_.isEmpty() ? QRect() : Screen();
    for (const QRect& bar : event->region() - screen) painter.fillRect(bar, ToQt(kLetterbox));
    const QRect in_store(screen.topLeft() * devicePixelRatio(), frame_size_);
    auto* const store = dynamic_cast<QImage*>(painter.paintEngine()->paintDevice());
    // An opaque window's store is often kept with an alpha channel, which opaque pixels fill alike.
    const bool opaque_store =
        store != nullptr &&
        (store->format() == QImage::Format_RGB32 ||
         (store->format() == QImage::Format_ARGB32_Premultiplied && !format().hasAlpha()));
    const bool straight =
        opaque_store && store->rect().contains(in_store) && screen.size() * devicePixelRatio() == frame_size_;
    const bool store_kept = store != nullptr && store->size() == store_size_;
    store_size_ = store != nullptr ? store->size() : QSize();
    if (!store_kept && straight_) holds_frame_ = false;
    if (drawing_with_ == nullptr) {
      // Shown again as it stands: the store keeps what was painted into it while its size stays.
      if (!straight || !store_kept || !straight_) {
        if (!picture_.isNull()) painter.drawImage(screen, picture_);
        sharp_ = sharp_ && !picture_.isNull();
      }
      return;
    }
    if (straight) {
      // Straight into the window's own pixels, which saves copying each frame.
      std::uint8_t* const pixels = store->scanLine(in_store.y()) + in_store.x() * sizeof(QRgb);
      const auto stride = static_cast<int>(store->bytesPerLine());
      if (store_kept && straight_) {
        drawing_with_->PaintChangesInto(pixels, stride);
        holds_frame_ = true;
      } else {
        // The store changed since the frame was planned: all of it is painted, and shown by the next update.
        drawing_with_->RenderFrameInto(
            shown_, {.width = in_store.width(), .height = in_store.height(), .background = kLetterbox},
            pixels, stride);
        update();
      }
      straight_ = true;
      picture_ = {};
      return;
    }
    if (picture_.size() == frame_size_ && !straight_) {
      drawing_with_->PaintChangesInto(picture_.bits(), static_cast<int>(picture_.bytesPerLine()));
      holds_frame_ = true;
      // Stretched anew only where it changed, unless the store lost what was shown.
      if (store_kept) {
        painter.setClipRegion(event->region());
      } else {
        update();
      }
    } else {
      picture_ = QImage(frame_size_, QImage::Format_RGB32);
      drawing_with_->RenderFrameInto(
          shown_, {.width = frame_size_.width(), .height = frame_size_.height(), .background = kLetterbox},
          picture_.bits(), static_cast<int>(picture_.bytesPerLine()));
    }
    straight_ = false;
    painter.drawImage(screen, picture_);
  }

  QEventLoop loop_;
  QTimer timer_;
  /// When the next step is due, and when the next frame is wanted: at the same time, or some steps later.
  FrameClock::time_point due_;
  FrameClock::time_point wake_at_;
  InputTranslator input_;
  DrawList shown_;
  QSize frame_size_;
  /// Set while a new frame is being painted.
  Renderer* drawing_with_ = nullptr;
  /// The frame, when it cannot be painted straight into the window's store.
  QImage picture_;
  /// Whether the last frame was painted straight into the store, and the store's size then.
  bool straight_ = false;
  QSize store_size_;
  /// Whether the store or `picture_` holds the frame that the renderer painted last.
  bool holds_frame_ = false;
  bool sharp_ = true;
  std::optional<Rect> text_field_;
};

Window::Window(const WindowOptions& options) {
  StartQtOnDesktop();
  surface_ = std::make_unique<Surface>();
  surface_->setTitle(ToQt(options.title));
  if (options.icon) surface_->setIcon(QPixmap::fromImage(ToQt(options.icon)));
  surface_->setMinimumSize(kSmallestWindow);
  surface_->resize(options.width, options.height);
  options.fullscreen ? surface_->showFullScreen() : surface_->show();
}

Window::~Window() = default;

void Window::Run(const std::function<int(int)>& frame) { surface_->Run(frame); }
void Window::Close() { surface_->Stop(); }
std::vector<InputEvent> Window::TakeInput() { return surface_->TakeInput(); }
bool Window::Show(DrawList& list, Renderer& renderer) { return surface_->Show(list, renderer); }
void Window::SetTextField(const std::optional<Rect>& field) { surface_->SetTextField(field); }
float Window::PixelScale() const {
  return static_cast<float>(surface_->FrameSize().width()) / kDesign.width();
}
bool Window::IsKeyboardVisible() { return QGuiApplication::inputMethod()->isVisible(); }

void Window::KeepAwake() {
  // Without a session bus, asking for one would try to start it.
  if (std::exchange(keeps_awake_, true) || !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  const QString service = "org.freedesktop.ScreenSaver";
  QDBusMessage inhibit =
      QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
  inhibit << surface_->title() << QString("A lesson is under way");
  QDBusConnection::sessionBus().send(inhibit);  // It lapses when the program ends.
}

}  // namespace lyrabee::platform
