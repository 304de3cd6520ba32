#pragma once

#include <array>

#include "games/underwater/tween_sprite_size.h"

namespace lyrabee {
class Grid;
}

namespace lyrabee::UnderWater {

/// The air tubes that right sentences fill.
class UnderWater_Tube_Group : public Component {
 public:
  static constexpr int MAX_TUBE_COUNT = 3;

  struct Setup {
    /// Each is a `Picture` inside a cell of the grid. The picture swells, and the cell flies.
    std::array<Ref<TweenSpriteSize>, MAX_TUBE_COUNT> arTubes;
    Ref<Grid> gridTubes;
  };
  explicit UnderWater_Tube_Group(Setup setup) : ui_(std::move(setup)) {}

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void ResetTube();
  void AddTube();
  bool IsCheckClear() const { return CurTubeCount >= MAX_TUBE_COUNT; }
  /// One after the other, the tubes fly to that world position.
  void ShowFinishMotion(Vec2 character_pos) { StartRoutine(CoFinishMotion(character_pos)); }

 private:
  Routine CoFinishMotion(Vec2 character_pos) const;

  Setup ui_;
  int CurTubeCount = 0;
};

}  // namespace lyrabee::UnderWater
