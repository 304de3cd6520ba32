#pragma once

#include "engine/art.h"
#include "games/car_race/race_stage.h"
#include "games/stage_template/sentence_stage_play.h"
#include "games/stage_template/stage_controller.h"

// Stage 3: the pieces of a sentence are number plates. Each right sentence takes the car nearer the finish.
namespace lyrabee::Racing {

struct SentenceStageScene {
  enum Plate { kPlain, kRight, kWrong, kPlateCount };

  Ref<PlayerCar> playerCar;
  Ref<SentenceDrag> pieces;
  /// On the parent of the pieces: "Show" brings them in.
  Ref<Animator> btnPanelAnim;
  std::array<Art, kPlateCount> colorBTNSprite;
  /// The blanks, and the board behind them.
  Ref<Node> blankPanel;

  Ref<Node> cheearleaders;
  std::vector<Ref<Animator>> CheearAnim;
  /// The finish gate.
  Ref<Node> objEndPoint;
  LossEnding ending;
};

class RacingSentence_Intro : public RaceIntro {
 public:
  RacingSentence_Intro(StageParts parts, SentenceStageScene scene)
      : RaceIntro(std::move(parts)), ui_(std::move(scene)) {}

 private:
  void SetGameInit() override;
  void OnTitleFinished() override;

  SentenceStageScene ui_;
};

class RacingSentence_Play : public SentenceStagePlay {
 public:
  RacingSentence_Play(StageParts parts, SentenceStageScene scene)
      : SentenceStagePlay(std::move(parts), scene.pieces), ui_(std::move(scene)) {}

 private:
  void SetInit() override { UpdateQuestion(false); }
  /// After a right sentence the car has driven off, and must come again.
  void UpdateQuestion(bool isSuccessCheck);
  Routine CoBtnAnim(bool isSuccessCheck);
  void PaintPlates(SentenceStageScene::Plate plate);
  void OnDrop(bool /*placed*/) override { PlaySound(kTouchSound); }

  Routine CSuccess() override;
  Routine CFail() override;
  Routine CoPlayResult(bool right);
  void ShowCheear(const char* state, double seconds);
  void HideBtn(double seconds);
  Routine CoWin();
  Routine CoLose();

  SentenceStageScene ui_;
};

using RacingSentence_Data = SentenceStageData;

class RacingSentence_UI : public SentenceStageController {
 public:
  using SentenceStageController::SentenceStageController;
};

}  // namespace lyrabee::Racing
