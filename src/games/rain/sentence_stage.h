#pragma once

#include "games/rain/pond_stage.h"
#include "games/stage_template/sentence_stage_play.h"
#include "games/stage_template/stage_controller.h"

// Stage 3: the pieces of a sentence go onto a raft, and each right sentence earns a rainbow.
namespace lyrabee::Rainy {

/// A point is a node that marks a place.
struct SentenceStageScene {
  Ref<Weather> weather;
  Frog frog;

  /// On the parent of the pieces.
  Ref<SentenceDrag> pieces;
  Ref<Node> BlankBTNPanels;
  /// Where the row of pieces begins its entrance.
  Ref<Node> answerBtnPoint;

  /// On the parent of the small clouds and their rainbows.
  Ref<Bobbing> miniCloudePanel;
  Ref<Node> miniCloude;
  std::vector<Ref<Node>> miniRainbows;
  /// "Final" gives the last rainbow the sky to itself; "Idle" puts it back in the row.
  Ref<Animator> rainbowAnim;
};

class RainySentence_Intro : public PondIntro {
 public:
  RainySentence_Intro(StageParts parts, SentenceStageScene scene)
      : PondIntro(std::move(parts), {.sets_up_after_title = true}, scene.frog), ui_(std::move(scene)) {}

 private:
  void SetGameInit() override;

  SentenceStageScene ui_;
};

class RainySentence_Play : public SentenceStagePlay {
 public:
  RainySentence_Play(StageParts parts, SentenceStageScene scene)
      : SentenceStagePlay(std::move(parts), scene.pieces), ui_(std::move(scene)) {}

 private:
  void SetInit() override;
  void UpdateQuestion();
  void ShowBtn(double seconds);
  void OnDrop(bool placed) override;

  Routine CSuccess() override;
  Routine CFail() override;
  Routine CoPlayResult(bool right);
  Routine CoWin();
  Routine CoLose();

  Routine ShowMiniRainbow(Ref<Node> rainbow, double seconds);
  void HideObj(double seconds);
  void HideBtn(double seconds);

  SentenceStageScene ui_;
  int rainbowCount = 0;
};

using RainySentence_Data = SentenceStageData;

class RainySentence_UI : public SentenceStageController {
 public:
  using SentenceStageController::SentenceStageController;
};

}  // namespace lyrabee::Rainy
