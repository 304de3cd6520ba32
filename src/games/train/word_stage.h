#pragma once

#include <optional>

#include "engine/art.h"
#include "games/stage_template/stage_controller.h"
#include "games/stage_template/stage_intro.h"
#include "games/stage_template/word_stage_play.h"

namespace lyrabee {
class Label;
}

// Stage 2: a word stands on a rock in the train's way. The child breaks the rock with the word's picture.
namespace lyrabee::Train {

class ToyTrain;

/// How far the landscape moves on the last ride, to bring the tunnel into sight.
inline constexpr float kRideToTunnel = 2400;

/// The line through the hills, as both panels see it. A point is a node that marks a place.
struct WordStageScene {
  struct Car {
    Ref<Node> bubble;
    Ref<Picture> picture;
    Ref<Label> label;
  };

  Ref<ToyTrain> train;
  Ref<Node> trainInitPoint;
  Ref<Node> trainPoint;
  Ref<Node> trainFailPoint;
  Ref<Node> trainEndPoint;
  /// The two whose bubbles are the choices, and the two that are filled for the last ride.
  std::vector<Car> answerCars;
  std::vector<Car> extraCars;
  /// Where a held bubble goes, to be over everything.
  Ref<Node> uiCanvas;

  /// The rock. It stands at the point that a drop is measured from.
  Ref<Node> questionBombBTN;
  Ref<Animator> bombAnim;
  Ref<Label> questionBombText;

  /// The landscape, which brings the tunnel in; and the tunnel's side that hides the train.
  Ref<Node> bg;
  Ref<Node> tunnelPart;
  Ref<Picture> timeGage;

  /// The example that the train carries before the guide.
  Art apple;
};

class TrainWord_Play : public WordStagePlay {
 public:
  TrainWord_Play(StageParts parts, WordStageScene scene);

  void Play() override;
  /// The question takes drops at once; its clock runs only once the train has arrived.
  void UpdateQuestion();

  /// The train has come for a question at least once, so a retry needs no demonstration.
  bool isReTryCheck = false;

 private:
  void OnAttach() override;
  void SetInit() override;
  Routine ReTryCheck();

  void Lift(int num);
  void DragDrop() override;
  void OnPointUpDelegate(int num);
  void PutBack();
  void OnTimeOut() override;
  void ResultCheck(bool right);

  Routine CSuccess();
  Routine CFail();
  Routine Result(bool right);
  Routine CoDriveOn();
  Routine CinitTrainInitMove();
  Routine CoWin();
  void ShowTrainImage();
  void Lose();

  /// The bubble in the child's hand, and where it rides.
  struct Held {
    int num = 0;
    Ref<Node> wagon;
    Vec2 place;
    bool isUpSize = false;
  };

  WordStageScene ui_;
  std::optional<Held> moveIMG;
};

class TrainWord_Intro : public StageIntro {
 public:
  TrainWord_Intro(StageParts parts, WordStageScene scene, TrainWord_Play& play)
      : StageIntro(std::move(parts)), ui_(std::move(scene)), scriptTrainWordPlay(play) {}

 private:
  void SetGameInit() override;
  void OnTitleFinished() override { StartRoutine(StartTrain()); }
  Routine StartTrain();
  Routine CoPlay() override;

  WordStageScene ui_;
  Ref<TrainWord_Play> scriptTrainWordPlay;
};

using TrainWord_Data = WordStageData;

class TrainWord_UI : public WordStageController {
 public:
  TrainWord_UI(TrainWord_Intro& intro, TrainWord_Play& play)
      : WordStageController(intro, play, {.questions = 4, .choices = 2}) {}
};

}  // namespace lyrabee::Train
