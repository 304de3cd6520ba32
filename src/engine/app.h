#pragma once

#include <memory>

#include "engine/locals.h"

namespace lyrabee {

class Node;
namespace platform {
class Machine;
}

/// The depths of the root's children, from the bottom up.
namespace layer {
inline constexpr int kScene = 0;
/// Holds, in this order: hint, hearts, feedback, result, common buttons, title cover, blocker and ring.
inline constexpr int kOverlay = 1;
inline constexpr int kDownload = 2;
inline constexpr int kPopups = 3;
inline constexpr int kToast = 4;
}  // namespace layer

/// One run of the program: the scene tree, the frame, and the state that must not outlive them. Only one
/// exists at a time, and one that follows another shares nothing with it.
class App {
 public:
  explicit App(platform::Machine& machine);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Runs one frame, up to but without drawing.
  void Step();

  static platform::Machine& Machine() { return *current_->machine_; }
  /// The scene is one child of the root. The others, such as services and the overlay, outlive scenes.
  static Node& Root() { return *current_->root_; }

  /// Asks whoever runs the frames to end the program.
  static void Quit() { current_->quit_requested_ = true; }
  bool IsQuitRequested() const { return quit_requested_; }

  /// This app's one `T`, made on first use. It stands in for a global variable.
  template <class T>
  static T& Local() {
    return current_->locals_.Get<T>();
  }

 private:
  static inline App* current_ = nullptr;

  platform::Machine* machine_;
  Locals locals_;
  std::unique_ptr<Node> root_;
  bool quit_requested_ = false;
  /// Frames until the heap is given back once more after a change of scene; 0 when that is done.
  int frames_to_return_ = 0;
};

}  // namespace lyrabee
