#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "platform/draw_list.h"
#include "platform/input_event.h"

namespace lyrabee::platform {

class Renderer;

struct WindowOptions {
  std::string title{};
  Image icon{};
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

/// The app's one window: resizable, with the design screen letterboxed into it.
class Window {
 public:
  /// Must come before any text is laid out. Without a display it says so in one line and ends the program.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Calls `frame` with the number of steps that are due, until `Close` is called or the user closes the
  /// window. `frame` returns how many sixtieths of a second may pass before it is called again: after a slow
  /// frame, or a longer wait, more than one step is due. Whatever the user does ends a longer wait at the
  /// next sixtieth.
  void Run(const std::function<int(int steps)>& frame);
  void Close();

  /// What the user did since the last call.
  std::vector<InputEvent> TakeInput();
  /// Draws the list, unless the window already shows just that. Tells whether it drew. The list is left
  /// empty or as it was, with its room kept for the next frame's.
  bool Show(DrawList& list, Renderer& renderer);
  /// Where the text field that is being edited stands, in design pixels from the top left, or nothing.
  /// The input method and the on-screen keyboard follow it.
  void SetTextField(const std::optional<Rect>& field);
  /// How many of the window's pixels a design pixel spans, at most 1: a larger window is stretched.
  float PixelScale() const;
  static bool IsKeyboardVisible();
  /// Asks the desktop not to blank the screen for the rest of the run. Further calls do nothing.
  void KeepAwake();

 private:
  class Surface;
  std::unique_ptr<Surface> surface_;
  bool keeps_awake_ = false;
};

}  // namespace lyrabee::platform
