#pragma once

#include "games/underwater/diver.h"
#include "games/underwater/underwater_ui.h"
#include "shell/overlay/panels.h"

namespace lyrabee::UnderWater {

/// What the three panels share. The intro puts both in place, and a level goes on from there.
struct Lagoon {
  /// Several screens tall, and placed by its top edge: the greater its y, the deeper the view.
  Ref<Node> spBackground;
  Ref<UnderWater_Character> objCharacter;

  static constexpr float kSurfaceY = kDesignSize.y / 2;
  float FloorY() const { return spBackground->Size().y - kSurfaceY; }
};

/// The dive, or a level.
class UnderWater_Panel : public ActivityPanelObject {
 public:
  // The controller sets these before `Init`.
  int CurLevel = 1;
  Ref<UnderWater_UI> gameUI;

 protected:
  explicit UnderWater_Panel(Lagoon lagoon) : lagoon(std::move(lagoon)) {}

  Node& Sea() const { return *lagoon.spBackground; }
  UnderWater_Character& Diver() const { return *lagoon.objCharacter; }

  const Lagoon lagoon;
};

}  // namespace lyrabee::UnderWater
