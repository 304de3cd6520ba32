#pragma once

#include <QEvent>
#include <QRectF>
#include <optional>
#include <vector>

#include "platform/input_event.h"

class QKeyEvent;
class QTouchEvent;

namespace lyrabee::platform {

/// Collects Qt's input events as ours.
class InputTranslator {
 public:
  /// `screen` is where the design screen lies in the window. Tells whether the event was input.
  bool Take(QEvent& event, const QRectF& screen);

  std::vector<InputEvent> Drain();

 private:
  void AddPointer(InputEvent::Kind kind, QPointF in_window, const QRectF& screen);
  void AddTouch(const QTouchEvent& touch, const QRectF& screen);
  void AddKey(const QKeyEvent& key);
  void AddText(InputEvent::Kind kind, QString text);

  std::vector<InputEvent> events_;
  Vec2 position_;
  bool pressed_ = false;
  /// The finger that is the pointer.
  std::optional<int> finger_;
  /// Between two fingers, or 0.
  qreal pinch_distance_ = 0;
};

}  // namespace lyrabee::platform
