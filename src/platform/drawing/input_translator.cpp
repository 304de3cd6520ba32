/*
 * Turns Qt's mouse, wheel, touch, key and input method events into the app's input events, which
 * queue up until Drain takes them. The mouse and one finger act as a single pointer, with one
 * pressed flag and one last position in design pixels. Wheel, key and text events carry that
 * position too. Take returns whether it has dealt with the event.
 */
#include "platform/drawing/input_translator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineF>
#include <cmath>
#include <utility>

namespace lyrabee::platform {
namespace {

using Kind = InputEvent::Kind;

// Qt counts wheel turns in eighths of a degree, and a usual notch is 15 degrees.
constexpr float kWheelUnitsPerNotch = 120;
/// Spreading two fingers by this factor counts as one notch of the wheel.
constexpr qreal kPinchPerNotch = 1.1;

std::optional<Key> KeyOf(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
      return Key::kBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::kEnter;
    case Qt::Key_Backspace:
      return Key::kBackspace;
    case Qt::Key_Delete:
      return Key::kDelete;
    case Qt::Key_Tab:
      return Key::kTab;
    case Qt::Key_Left:
      return Key::kLeft;
    case Qt::Key_Right:
      return Key::kRight;
    case Qt::Key_Home:
      return Key::kHome;
    case Qt::Key_End:
      return Key::kEnd;
    case Qt::Key_F9:
      return Key::kF9;
    case Qt::Key_F10:
      return Key::kF10;
    default:
      return std::nullopt;
  }
}

// Held down, these keys act again and again; the other known keys count once until they are let
// go.
bool Repeats(Key key) {
  return key == Key::kBackspace || key == Key::kDelete || key == Key::kLeft || key == Key::kRight;
}

}  // namespace

bool InputTranslator::Take(QEvent& event, const QRectF& screen) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      const auto& mouse = static_cast<QMouseEvent&>(event);
      if (mouse.button() != Qt::LeftButton) return false;
      AddPointer(mouse.isBeginEvent() ? Kind::kPress : Kind::kRelease, mouse.position(), screen);
      return true;
    }
    case QEvent::MouseMove:
      AddPointer(Kind::kMove, static_cast<QMouseEvent&>(event).position(), screen);
      return true;
    case QEvent::Wheel: {
      const auto units = static_cast<float>(static_cast<QWheelEvent&>(event).angleDelta().y());
      events_.push_back({.kind = Kind::kWheel, .position = position_, .wheel = units / kWheelUnitsPerNotch});
      return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      AddTouch(static_cast<QTouchEvent&>(event), screen);
      return true;
    case QEvent::TouchCancel:
    case QEvent::WindowBlocked:
      // The release will never come, and whatever is being dragged must be let go.
      if (std::exchange(pressed_, false)) events_.push_back({.kind = Kind::kRelease, .position = position_});
      finger_.reset();
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      AddKey(static_cast<QKeyEvent&>(event));
      return true;
    case QEvent::InputMethod: {
      const auto& composing = static_cast<QInputMethodEvent&>(event);
      AddText(Kind::kText, composing.commitString());
      AddText(Kind::kPreedit, composing.preeditString());
      return true;
    }
    default:
      return false;
  }
}

std::vector<InputEvent> InputTranslator::Drain() { return std::exchange(events_, {}); }

void InputTranslator::AddPointer(Kind kind, QPointF in_window, const QRectF& screen) {
  if (kind != Kind::kMove) {
    // A press counts only while nothing is pressed, and a release only while something is, so the
    // two alternate in the queue. With both mouse and finger down, the first to lift ends the
    // press.
    if (pressed_ == (kind == Kind::kPress)) return;  // mouse and finger at once
    pressed_ = !pressed_;
  }
  // With the screen starting at x = 100 and 800 wide, x = 300 in the window is a quarter of the
  // design width. Points beside the screen fall outside the design area.
  const QPointF inside = in_window - screen.topLeft();
  position_ = Vec2(inside.x() / screen.width(), inside.y() / screen.height()) * kDesignSize;
  events_.push_back({.kind = kind, .position = position_});
}

void InputTranslator::AddTouch(const QTouchEvent& touch, const QRectF& screen) {
  const QList<QEventPoint>& points = touch.points();
  for (const QEventPoint& point : points) {
    // The first finger to press is followed until it lifts; others only matter for pinching.
    if (!finger_ && point.state() == QEventPoint::Pressed) {
      finger_ = point.id();
      AddPointer(Kind::kPress, point.position(), screen);
    } else if (finger_ == point.id()) {
      const bool lifted = point.state() == QEventPoint::Released;
      AddPointer(lifted ? Kind::kRelease : Kind::kMove, point.position(), screen);
      if (lifted) finger_.reset();
    }
  }
  // Each event is measured against the one before, so the first with two fingers only stores their
  // distance. Any other number of fingers resets it to 0, and a new pinch starts without a jump.
  const bool pinching = points.size() == 2 && !touch.isEndEvent();
  const qreal distance = pinching ? QLineF(points[0].position(), points[1].position()).length() : 0;
  if (distance > 0 && pinch_distance_ > 0) {
    // Logarithms make the steps of a pinch add up: from 100 to 121 is two notches, in one event or
    // several. Closing the fingers gives negative notches.
    const auto notches = static_cast<float>(std::log(distance / pinch_distance_) / std::log(kPinchPerNotch));
    events_.push_back({.kind = Kind::kWheel, .position = position_, .wheel = notches});
  }
  pinch_distance_ = distance;
}

void InputTranslator::AddKey(const QKeyEvent& key) {
  const bool down = key.type() == QEvent::KeyPress;
  if (const std::optional<Key> known = KeyOf(key.key())) {
    // Auto-repeat can send releases as well as presses; only the presses of repeating keys get
    // through.
    if (key.isAutoRepeat() && !(down && Repeats(*known))) return;
    events_.push_back({.kind = down ? Kind::kKeyDown : Kind::kKeyUp, .position = position_, .key = *known});
  } else if (down) {
    AddText(Kind::kText,
            key.matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text() : key.text());
  }
}

void InputTranslator::AddText(Kind kind, QString text) {
  // Line breaks and tabs go too, so a pasted "a", line break, "b" becomes "ab".
  text.removeIf([](QChar unit) { return unit.category() == QChar::Other_Control; });
  // An empty preedit is still queued, since it tells that the composed text has gone.
  if (kind == Kind::kText && text.isEmpty()) return;
  events_.push_back({.kind = kind, .position = position_, .text = text.toStdString()});
}

}  // namespace lyrabee::platform
