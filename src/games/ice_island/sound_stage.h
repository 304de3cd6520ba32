#pragma once

#include "games/ice_island/floes.h"
#include "games/stage_template/stage_controller.h"
#include "games/stage_template/stage_intro.h"
#include "games/stage_template/word_stage_play.h"

// Stage 1: the child hears a word, and taps the drifting floe that carries its picture.
namespace lyrabee::IceLand {

/// The open sea, as both panels see it.
struct SoundStageScene {
  Ref<ScrollingGround> moveBG;
  /// Each has a `Button`.
  Floes floes;
  Ref<MoveBTN> moveBTN;
  /// The island, and the penguin on it.
  Ref<Node> iceGround;
  Ref<Animator> characterAnim;
  /// Covers the sea when its y is 0.
  Ref<Node> objGlacier;
};

inline constexpr float kGlacierAwayY = 1500;

class IceLandSound_Intro : public StageIntro {
 public:
  IceLandSound_Intro(StageParts parts, SoundStageScene scene)
      : StageIntro(std::move(parts), {.blocks_after_guide = true}), ui_(std::move(scene)) {}

 private:
  void SetGameInit() override;
  void OnTitleFinished() override { StartRoutine(ShowCharacter()); }
  Routine ShowCharacter();

  SoundStageScene ui_;
};

class IceLandSound_Play : public WordStagePlay {
 public:
  IceLandSound_Play(StageParts parts, SoundStageScene scene)
      : WordStagePlay(std::move(parts)), ui_(std::move(scene)) {}

 private:
  void SetInit() override;
  void UpdateQuestion();
  Routine CoShowBTN();
  void ImageMove(int floe);
  Routine CoImageMove(int floe);
  void ResultCheck(int floe);
  Routine SuccessImageMove();
  Routine FailImageMove();
  Routine CoWin();
  Routine CoLose();

  SoundStageScene ui_;
};

using IceLandSound_Data = WordStageData;

class IceLandSound_UI : public WordStageController {
 public:
  IceLandSound_UI(IceLandSound_Intro& intro, IceLandSound_Play& play)
      : WordStageController(intro, play, {.questions = 5, .choices = kFloeCount}) {}
};

}  // namespace lyrabee::IceLand
