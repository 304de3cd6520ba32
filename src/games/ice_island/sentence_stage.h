#pragma once

#include "games/ice_island/ice_cracks.h"
#include "games/stage_template/sentence_stage_play.h"
#include "games/stage_template/stage_controller.h"
#include "games/stage_template/stage_intro.h"

// Stage 3: the pieces of a sentence are blocks of ice. In the right order they mend a crack on the way to the
// boat.
namespace lyrabee::IceLand {

/// The landscape's height under the title, and in play.
inline constexpr float kShoreTitleY = 570;
inline constexpr float kShorePlayY = 190;

/// The shore, as both panels see it.
struct SentenceStageScene {
  Ref<Node> BG;
  Ref<Animator> characterAnim;
  IceCracks cracks;
  /// Where the blocks go to mend each crack.
  std::vector<Ref<Node>> iceBreakSetPoint;
  /// The breaks that run across a lost stage, as their fill amount grows.
  std::vector<Ref<Picture>> objFailCrackList;
  Ref<SentenceDrag> pieces;
  /// "ShowIce" pops the blocks up, and "MiniIce" shrinks them.
  Ref<Animator> BTNAnim;
};

class IceLandSentence_Intro : public StageIntro {
 public:
  IceLandSentence_Intro(StageParts parts, SentenceStageScene scene)
      : StageIntro(std::move(parts), {.before_sign = 0}), ui_(std::move(scene)) {}

 private:
  void SetGameInit() override;
  Routine CoPlay() override;

  SentenceStageScene ui_;
};

class IceLandSentence_Play : public SentenceStagePlay {
 public:
  IceLandSentence_Play(StageParts parts, SentenceStageScene scene)
      : SentenceStagePlay(std::move(parts), scene.pieces), ui_(std::move(scene)) {}

 private:
  void SetInit() override;
  void UpdateQuestion();
  void OnDrop(bool placed) override;

  Routine CSuccess() override;
  Routine CoIceBreakFix();
  Routine CFail() override;
  Routine CinitTrainEndMove();
  Routine CoWin();
  Routine CoLose();

  SentenceStageScene ui_;
  /// The cracks that this run has mended.
  int iceBreakCount = 0;
};

using IceLandSentence_Data = SentenceStageData;

class IceLandSentence_UI : public SentenceStageController {
 public:
  using SentenceStageController::SentenceStageController;
};

}  // namespace lyrabee::IceLand
