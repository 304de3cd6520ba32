#pragma once

#include "games/underwater/bubble_item.h"
#include "games/underwater/panel.h"

namespace lyrabee {
class ActivityGameTitle;
}

namespace lyrabee::UnderWater {

/// Comes before every level: the title card, the splash, and the way down to the sea floor.
class UnderWater_Intro : public UnderWater_Panel {
 public:
  struct Setup {
    Lagoon lagoon;
    /// Each child is a bubble, hidden until it has a word.
    Ref<Node> trButtonGroup;
    Ref<TweenSpriteSize> spWaterUp;
    Ref<Node> trBeginPos;
    /// The figures that the levels leave at the surface.
    Ref<Node> objEndCharacter;
    Ref<Node> objEndTube;
    Ref<ActivityGameTitle> GameTitle;
    AudioClip acSplash;
    AudioClip acDive;
  };
  explicit UnderWater_Intro(Setup setup) : UnderWater_Panel(setup.lagoon), ui_(std::move(setup)) {}

  void Init() override;
  void Play() override;

 protected:
  void OnUpdate() override;

 private:
  void InitWordImg(const std::vector<Container::WordData>& wordList) const;
  Routine CoPlay();

  Setup ui_;
};

}  // namespace lyrabee::UnderWater
