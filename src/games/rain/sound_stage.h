#pragma once

#include "games/rain/pond_stage.h"
#include "games/stage_template/stage_controller.h"

namespace lyrabee {
class Particles;
}

// Stage 1: the child hears a word and taps its bubble. The frog bursts it, and the word rises as a cloud.
namespace lyrabee::Rainy {

class Rainy_Intro : public PondIntro {
 public:
  Rainy_Intro(StageParts parts, PictureStageScene scene)
      : PondIntro(std::move(parts), {.sets_up_after_title = true, .blocks_after_guide = true}, scene.frog),
        ui_(std::move(scene)) {}

 private:
  void SetGameInit() override { ui_.Reset(); }

  PictureStageScene ui_;
};

class Rainy_Play : public PictureStagePlay {
 public:
  /// `spray` flies from a bubble that bursts.
  Rainy_Play(StageParts parts, PictureStageScene scene, Particles& spray);

 private:
  void OnAttach() override;
  void UpdateQuestion() override;
  void ImageMove(int num);
  Routine CoImageMove(int num);

  Routine SuccessImageMove() override;
  Routine FailImageMove() override;
  void BombBubble();
  Routine CoRaiseCloud();
  Routine CoWin();
  Routine CoLose();

  Ref<Particles> spray_;
};

using Rainy_Data = WordStageData;

class Rainy_UI : public WordStageController {
 public:
  Rainy_UI(Rainy_Intro& intro, Rainy_Play& play) : WordStageController(intro, play, {}) {}
};

}  // namespace lyrabee::Rainy
