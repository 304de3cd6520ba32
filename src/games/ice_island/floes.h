#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/widgets/picture.h"

namespace lyrabee::IceLand {

inline constexpr int kFloeCount = 3;

/// The floes that carry the pictures, and the panel that carries them. A point is a node that marks a place.
struct Floes {
  /// What a floe leaves free at either end of its third of the area.
  struct Margin {
    int left;
    int right;
  };

  void Show(bool shown) const;
  /// Sends the panel back to its start, and gives the floes random places in the left, the right and the
  /// middle third of the area, in that order.
  void Scatter(const std::array<Margin, kFloeCount>& margins = {}) const;
  /// Margins of half a floe, so that floes in neighbouring thirds never overlap.
  std::array<Margin, kFloeCount> Apart() const;
  /// The least and the most x of floe `floe`'s place in its third, less `margin`.
  std::pair<int, int> Lane(int floe, Margin margin) const;
  /// Moves the panel to its end point.
  Tween Glide(double seconds) const;

  Ref<Node> btnPanel;
  Ref<Node> btnPanelInitSetPoint;
  Ref<Node> btnPanelEndSetPoint;
  /// The corners of the area, on the panel.
  Ref<Node> initUnderLeftPoint;
  Ref<Node> initUpRightPoint;
  std::vector<Ref<Node>> wordBTNs;
  std::vector<Ref<Picture>> bubbleImage;
};

/// Rolls its node's picture, which must repeat, towards the viewer.
class ScrollingGround : public Component {
 public:
  /// 1 while the floes come nearer, else 0.
  float speed = 0;

 protected:
  void OnUpdate() override;
};

/// Keeps the floes drifting about their area, each in its own third and clear of its neighbours. Each turns
/// round at the edges, and every few seconds.
class MoveBTN : public Component {
 public:
  explicit MoveBTN(Floes floes) : floes_(std::move(floes)) {}

  /// Sets them off in new directions, never all the same way.
  void RandDir();
  void MoveStop() { isBTNMoveCheck = false; }

 protected:
  void OnUpdate() override;

 private:
  void changeDirection(int i);

  Floes floes_;
  bool isBTNMoveCheck = false;
  std::array<int, kFloeCount> directionsX{};
  std::array<int, kFloeCount> directionsY{};
  /// The seconds of drifting since each floe's last reversal. They carry over from question to question.
  std::array<float, kFloeCount> timer{};
};

}  // namespace lyrabee::IceLand
