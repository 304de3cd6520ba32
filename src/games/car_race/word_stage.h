#pragma once

#include <optional>

#include "games/car_race/race_stage.h"
#include "games/stage_template/stage_controller.h"
#include "games/stage_template/stage_pieces.h"
#include "games/stage_template/word_stage_play.h"

// Stage 2: it is night. The child reads a word, and drags a light about to find its picture, behind which a
// thief hides.
namespace lyrabee::Racing {

class Torch;

/// A point is a node that marks a place.
struct WordStageScene {
  struct ResultCard {
    Ref<Node> node;
    Ref<Picture> resultIcon;
  };

  Ref<PlayerCar> playerCar;
  Ref<Torch> BlackPanel;
  /// From left to right. Their state "Show" makes them appear.
  PictureChoices bubbleBTNs;
  /// By bubble: the thief behind it, and the points on one of which it stands.
  std::vector<Ref<Picture>> thieves;
  std::vector<std::vector<Ref<Node>>> btnSetPoints;

  /// The sign, with its states "Show" and "Hide".
  Ref<Animator> wordPanelAnim;
  Ref<Label> wordPanelText;
  Ref<Animator> bomb;

  /// "Result" cages the thief and shows what he took, a card for each question; "New State" clears that away.
  Ref<Animator> resultAnim;
  std::vector<ResultCard> resultCards;
  LossEnding ending;
};

class RacingWord_Intro : public RaceIntro {
 public:
  RacingWord_Intro(StageParts parts, WordStageScene scene)
      : RaceIntro(std::move(parts)), ui_(std::move(scene)) {}

 private:
  void SetGameInit() override;
  void OnTitleFinished() override { StartRoutine(CoPatrol()); }
  Routine CoPatrol();

  WordStageScene ui_;
};

class RacingWord_Play : public WordStagePlay {
 public:
  RacingWord_Play(StageParts parts, WordStageScene scene);

 private:
  void OnAttach() override;
  void SetInit() override;
  Routine EarlyDirectionMove();
  void UpdateQuestion();
  Routine ShowBlackPanel();
  void HideBlackPanel();

  void DragDrop() override;
  void ButtonCheck();
  void ImageMove(int num);
  Routine CoImageMove(int num);

  Routine SuccessImageMove(int num);
  Routine FailImageMove(int num);
  Routine CoWin();
  Routine CoLose();

  Node& Bubble(int num) const;
  int SideOfBubble(int num) const;

  WordStageScene ui_;
  /// The light's offset and the pointer when the present drag began.
  struct Anchor {
    Vec2 rect;
    Vec2 oldPos;
  };
  std::optional<Anchor> anchor_;
};

using RacingWord_Data = WordStageData;

class RacingWord_UI : public WordStageController {
 public:
  RacingWord_UI(RacingWord_Intro& intro, RacingWord_Play& play)
      : WordStageController(intro, play, kWordRules) {}
};

}  // namespace lyrabee::Racing
