#pragma once

#include "engine/art.h"
#include "engine/node.h"

// What the layouts of all popups start from.

namespace lyrabee::Container {

/// Grows its node into place whenever that is shown, also while the game is stopped.
class PopsIn : public Component {
 public:
  struct Setup {};
  explicit PopsIn(Setup /*setup*/) {}

 protected:
  void OnEnable() override;
};

/// Dims the screen, gently whenever it is shown, and takes every press.
Placed<Node> AddFadingDim(Node& parent);

struct PopupFrame {
  /// Hidden, so that the popup's component can be wired before it wakes.
  Placed<Node> root;
  Placed<Node> dim;
  Placed<Node> board;
};

/// The dimmed screen and a board of `size`, with the picture `emblem`, if any, on the middle of its top edge.
PopupFrame AddPopupFrame(Node& layer, std::string name, Vec2 size, const Art& emblem = {});

/// The cross on a board's top right corner, "Close". The back key presses it too.
void AddCloseCorner(const PopupFrame& frame, const Action<>& close);

/// The turning ring of honeycombs that says "wait".
Placed<Node> AddBusyRing(Node& parent, std::string name);

}  // namespace lyrabee::Container
