#pragma once

#include <array>

#include "base/geometry.h"
#include "engine/component.h"

namespace lyrabee::ListenAndChoose {

/// A set of places for three choices. The sets that are awake form a registry to pick from; the games
/// themselves keep their choices in fixed places.
class PositionData : public Component {
 public:
  static constexpr int kPlaceCount = 3;

  struct Setup {
    std::array<Vec2, kPlaceCount> positions;
  };
  explicit PositionData(Setup setup) : positions_(setup.positions) {}

  static void PickSet();
  /// In the picked set; zero for a number that is no choice, and while no set is picked.
  static Vec2 PositionOf(int number);
  /// Keeps the place of one of the two other choices as `FalsePosition`.
  static void PickFalsePosition(int true_number);
  static Vec2 FalsePosition();

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  std::array<Vec2, kPlaceCount> positions_;
};

}  // namespace lyrabee::ListenAndChoose
