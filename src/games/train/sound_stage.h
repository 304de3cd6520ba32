#pragma once

#include "games/stage_template/stage_controller.h"
#include "games/stage_template/stage_intro.h"
#include "games/stage_template/word_stage_play.h"

// Stage 1: the child hears a word and taps its bubble, and the panda carries that to the word's wagon.
namespace lyrabee::Train {

class ToyTrain;

/// The station, as both panels see it. A point is a node that marks a place.
struct SoundStageScene {
  struct Car {
    /// Shown once the wagon's word is loaded.
    Ref<Node> parcel;
    /// Rises out of the parcel when the train is full.
    Ref<Picture> picture;
    /// Where the panda brings a bubble.
    Ref<Node> setPoint;
  };

  Ref<ToyTrain> train;
  Ref<Node> trainInitPoint;
  Ref<Node> trainPoint;
  Ref<Node> trainEndPoint;
  /// One for each question.
  std::vector<Car> cars;
  /// The luggage trolley, full and empty.
  Ref<Node> bagObj;
  Ref<Node> bagObj2;

  /// What flies, and the panda on it.
  Ref<Node> character;
  Ref<Animator> characterAnim;

  /// The animator of the two bubbles, on their parent.
  Ref<Animator> btnAnim;
  std::vector<Ref<Button>> wordBTNs;
  std::vector<Ref<Picture>> bubbleImage;
  /// The corners of the area in which they appear.
  Ref<Node> initUnderLeftPoint;
  Ref<Node> initUpRightPoint;
};

class TrainIntro_Intro : public StageIntro {
 public:
  TrainIntro_Intro(StageParts parts, SoundStageScene scene)
      : StageIntro(std::move(parts)), ui_(std::move(scene)) {}

 private:
  void SetGameInit() override;
  void OnTitleFinished() override { StartRoutine(TrainInitMove()); }
  Routine TrainInitMove();

  SoundStageScene ui_;
};

class TrainIntro_Play : public WordStagePlay {
 public:
  TrainIntro_Play(StageParts parts, SoundStageScene scene)
      : WordStagePlay(std::move(parts)), ui_(std::move(scene)) {}

 private:
  void SetInit() override;
  void OnUpdate() override;

  void UpdateQuestion();
  void PlaceBubbles();
  void ImageMove(int num);
  Routine CoImageMove();
  void ResultCheck();
  Routine SuccessImageMove();
  Routine FailImageMove();
  Routine CoWin();
  Routine CoLose();
  void Replay();
  Routine CoReplay();

  Node& TappedBubble() const;

  SoundStageScene ui_;
  int currentBTNNum = 0;
  /// Where the character and the carried bubble came from, in world space.
  Vec2 initCharacterPos;
  Vec2 initImgTrs;
  /// The character keeps turning towards the tapped bubble.
  bool rotationCheck = false;
};

using TrainIntro_Data = WordStageData;

class TrainIntro_UI : public WordStageController {
 public:
  TrainIntro_UI(TrainIntro_Intro& intro, TrainIntro_Play& play)
      : WordStageController(intro, play, {.questions = 4, .choices = 2}) {}
};

}  // namespace lyrabee::Train
