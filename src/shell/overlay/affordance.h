#pragma once

#include <vector>

#include "engine/node.h"
#include "shell/overlay/overlay_types.h"

namespace lyrabee::Container {

/// The idle hint: when the child has not touched the screen for a while, it shows what to do. It takes no
/// presses, and a press does not hide it; the game restarts or stops it.
class CommonUI_Affordance : public Component {
 public:
  static constexpr double MAX_AFFORDANCE_TIME = 10;

  struct Setup {
    /// What comes up. The rest lies inside it.
    Ref<Node> objAffodance;
    /// The board with its frame, and the place on it for a demonstration.
    Ref<Node> objFrame;
    Ref<Node> objBoard;
    /// Dims the screen around the board.
    Ref<Node> objShade;
    /// By `Affordance_Type`. Their positions are their finger tips.
    std::vector<Ref<Node>> arHands;
  };
  explicit CommonUI_Affordance(Setup setup) : ui_(std::move(setup)) {}

  void StartAffordance(const Template& guide_object);
  void StartAffordance(Affordance_Type eType, const std::vector<Vec2>& positions);
  void StopAffordance();
  /// For a hint that stays until the child answers: makes the board small, and leaves the screen undimmed. A
  /// page calls it while it is built.
  void StandAside(Vec2 position, float scale) const;

  bool IsShowAffordance = false;

 protected:
  void OnUpdate() override;

 private:
  void StartCount();

  Setup ui_;
  double CurTime = 0;
  bool IsRunTimer = false;
  Ref<Node> objGuide;
};

}  // namespace lyrabee::Container
