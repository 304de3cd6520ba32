#pragma once

#include "games/car_race/race_stage.h"
#include "games/stage_template/stage_controller.h"
#include "games/stage_template/stage_pieces.h"
#include "games/stage_template/word_stage_play.h"

// Stage 1: the child picks a car, which drives up to three bubbles, and taps the one with the word heard.
namespace lyrabee::Racing {

/// A point is a node that marks a place.
struct SoundStageScene {
  struct Card {
    Ref<Button> button;
    Ref<Node> frame;
    Ref<Animator> car;
  };

  /// The choice of cars.
  Ref<Node> btnPanel;
  std::vector<Card> playerBTNs;

  Ref<PlayerCar> playerCar;
  /// The road, which scrolls in "Move".
  Ref<Animator> bgAnim;
  /// Their state "Show" makes them appear.
  PictureChoices bubbleBTNs;
  std::vector<Ref<Node>> btnSetPoints;
  LossEnding ending;
};

class Racing_Intro : public RaceIntro {
 public:
  Racing_Intro(StageParts parts, SoundStageScene scene)
      : RaceIntro(std::move(parts)), ui_(std::move(scene)) {}

 private:
  void OnAttach() override;
  void SetGameInit() override;
  void OnTitleFinished() override;
  void ButtonClick(int num);
  Routine ButtonMove(int num);

  SoundStageScene ui_;
  /// A car has been chosen.
  bool isPlayerCheck = false;
};

class Racing_Play : public WordStagePlay {
 public:
  Racing_Play(StageParts parts, SoundStageScene scene)
      : WordStagePlay(std::move(parts)), ui_(std::move(scene)) {}

 private:
  void OnAttach() override;
  void SetInit() override { StartRoutine(EarlyDirectionMove(false)); }
  Routine EarlyDirectionMove(bool reset_car);
  Routine CobgDirection();
  void UpdateQuestion();

  void ImageMove(int num);
  Routine SuccessImageMove(int num);
  Routine FailImageMove(int num);
  Routine CoWin();
  Routine CoLose();

  SoundStageScene ui_;
};

using Racing_Data = WordStageData;

class Racing_UI : public WordStageController {
 public:
  Racing_UI(Racing_Intro& intro, Racing_Play& play) : WordStageController(intro, play, kWordRules) {}
};

}  // namespace lyrabee::Racing
