#pragma once

#include "games/stage_template/sentence_stage_play.h"
#include "games/stage_template/stage_controller.h"
#include "games/stage_template/stage_intro.h"

// Stage 3: the pieces of a sentence are the planks of a bridge. In the right order they carry the train.
namespace lyrabee::Train {

/// The gorge, as both panels see it. A point is a node that marks a place.
struct SentenceStageScene {
  /// It carries a word of the lesson, for show.
  struct Car {
    Ref<Node> node;
    Ref<Picture> picture;
    /// Null on a car without a name plate.
    Ref<Label> label;
  };

  struct Ending {
    Ref<Node> picture;
    Ref<Animator> actor;
  };

  Ref<SentenceDrag> pieces;

  /// On the node that moves along the bridge: "Idle" stands the train on it, "Fail" drops it in the river.
  Ref<Animator> trainAnim;
  Ref<Node> trainInitPoint;
  Ref<Node> trainFailPoint;
  Ref<Node> trainEndPoint;

  /// The clock: it reaches its end point when the time is up.
  Ref<Node> miniTrain;
  Ref<Node> miniTrainInitPoint;
  Ref<Node> miniTrainEndPoint;
  Ref<Picture> timeGage;
  Ref<Picture> miniTimeGage;

  /// The cars of every train on this stage, each from its engine backwards.
  std::vector<std::vector<Car>> trains;

  Ending objCompleteEnding;
  Ending objFailEnding;
  Ref<Node> objFadeImg;
};

class TrainSentence_Intro : public StageIntro {
 public:
  TrainSentence_Intro(StageParts parts, SentenceStageScene scene)
      : StageIntro(std::move(parts)), ui_(std::move(scene)) {}

 private:
  void SetGameInit() override;

  SentenceStageScene ui_;
};

class TrainSentence_Play : public SentenceStagePlay {
 public:
  TrainSentence_Play(StageParts parts, SentenceStageScene scene);

  void Play() override { UpdateQuestion(); }

 private:
  void SetInit() override { FillGauges(); }
  void UpdateQuestion();
  Routine CinitMiniTrainMove();
  void OnDrop(bool placed) override;

  Routine CSuccess() override;
  Routine CFail() override;
  Routine CoFinishClock();
  Routine DownTrain();
  Routine CinitTrainEndMove();

  Routine CoWin();
  Routine CoLose();
  Routine fn_ShowEnding(SentenceStageScene::Ending ending, const char* state);

  SentenceStageScene ui_;
};

using TrainSentence_Data = SentenceStageData;

class TrainSentence_UI : public SentenceStageController {
 public:
  using SentenceStageController::SentenceStageController;
};

}  // namespace lyrabee::Train
