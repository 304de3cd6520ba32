#pragma once

#include "games/stage_template/stage_data.h"
#include "games/stage_template/stage_intro.h"

// What the rules of the car race's stages have in common.
namespace lyrabee::Racing {

inline constexpr const char* kEngineSound = "1";
inline constexpr const char* kTouchSound = "02";
inline constexpr const char* kDriveOffSound = "12";
inline constexpr const char* kEndingSound = "3";

inline constexpr WordStageRules kWordRules{.recalls_previous_lesson = false};
/// What a car takes to drive up.
inline constexpr double kStartCarSeconds = 2;

/// Carries the car that is driven, one of those that a stage has.
class PlayerCar : public Component {
 public:
  struct Setup {
    std::vector<Ref<Animator>> racings;
    /// Their doubles in the picture of a lost stage, if it has any.
    std::vector<Ref<Node>> endingCars;
  };
  explicit PlayerCar(Setup setup) : ui_(std::move(setup)) {}

  int CarCount() const { return static_cast<int>(ui_.racings.size()); }
  void HideCars();
  void Choose(int num);
  /// The chosen car drives up in the middle lane.
  void StartCar();
  void Play(std::string_view state) const;
  /// Changes to the left lane for -1, the middle one for 0 and the right one for 1.
  Tween Steer(int side) const;

 private:
  Setup ui_;
  int playerNumber = 0;
};

/// The side of the road on which something at `x` stands, as `Steer` takes it.
constexpr int SideOf(float x, float middle_reach) {
  return static_cast<int>(x > middle_reach) - static_cast<int>(x < -middle_reach);
}

/// The picture of a lost stage, which stands in for the stage's own cast while it shows.
struct LossEnding {
  void Show() const;
  void Hide() const;

  Ref<Animator> recingEnding;
};

class RaceIntro : public StageIntro {
 protected:
  explicit RaceIntro(StageParts parts)
      : StageIntro(std::move(parts), {.blocks_after_guide = true, .before_sign = 0.1, .after_sign = 0.1}) {}

  /// The entrance, and after it the guide.
  Routine CoDriveUp(Ref<PlayerCar> car);
};

}  // namespace lyrabee::Racing
