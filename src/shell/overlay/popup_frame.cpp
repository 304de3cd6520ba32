/*
 * Supplies the parts that popup layouts share: a dim that fades in, a board with an optional
 * emblem, a close cross tied to the back key, and a turning ring. The dim, the emblem and the ring
 * move on unscaled time, since another popup may have stopped the game's.
 */
#include "shell/overlay/popup_frame.h"

#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"

namespace lyrabee::Container {

void PopsIn::OnEnable() { kit::PopIn(GetNode()); }

Placed<Node> AddFadingDim(Node& parent) {
  Node& dim = kit::Dim(parent);
  auto& animator = dim.Attach<Animator>();
  animator.SetUnscaled(true);
  animator.Define("Appear").Key(dim, Property::kAlpha, {{0, 0}, {0.2, 1}});
  animator.SetDefaultState("Appear");
  return dim;
}

PopupFrame AddPopupFrame(Node& layer, std::string name, Vec2 size, const Art& emblem) {
  constexpr float kEmblemRoom = 30;
  auto root = layer.Add(std::move(name)).Hidden();
  auto dim = AddFadingDim(root);
  // The emblem's centre lies 5 above the board's top edge, so a board that has one moves down 30
  // to make room.
  auto board = kit::Board(root, "Board", size).At(0, emblem ? -kEmblemRoom : 0);
  if (emblem) {
    board.Add<Picture>("Emblem", emblem)
        .At(0, size.y / 2 + 5)
        .Scaled(0.9)
        .With<Sway>({.degrees = 4, .unscaled = true});
  }
  return {root, dim, board.GetNode()};
}

void AddCloseCorner(const PopupFrame& frame, const Action<>& close) {
  // Counted from the board's centre: on a board of 1380 x 930 the cross lands at (654, 425).
  kit::RoundButton(frame.board, "Close", kit::kClose, close)
      .At(frame.board->Size() / 2 - Vec2{36, 40})
      .Scaled(0.88);
  OnBackKey(frame.root, close);
}

Placed<Node> AddBusyRing(Node& parent, std::string name) {
  auto ring = parent.Add(std::move(name));
  ring.Add<Picture>("Combs", "shell/overlay/ring").With<Spin>({.degrees_per_second = -240, .unscaled = true});
  return ring;
}

}  // namespace lyrabee::Container
