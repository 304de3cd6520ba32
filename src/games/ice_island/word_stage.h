#pragma once

#include "engine/physics.h"
#include "games/ice_island/floes.h"
#include "games/ice_island/ice_cracks.h"
#include "games/stage_template/stage_controller.h"
#include "games/stage_template/stage_intro.h"
#include "games/stage_template/word_stage_play.h"

namespace lyrabee {
class Label;
}

// Stage 2: the child reads a word, and swipes the skating penguin into the floe with its picture.
namespace lyrabee::IceLand {

/// The tags of what the skater can run into.
inline constexpr const char* kFloeTag = "BTN";
inline constexpr const char* kDeathIceTag = "DeathIce";

/// The force on the skater for a swipe of that many world units. Both are negative to the left.
float PushOfSwipe(float swipe);

/// The rink, as both panels see it.
struct WordStageScene {
  Ref<ScrollingGround> moveBG;
  Floes floes;
  Ref<Node> TextPanel;
  Ref<Label> wordText;
  /// What slides, and the penguin on it.
  Ref<SlidingBody> character;
  Ref<Animator> characterAnim;
  Ref<Node> characterInitPoint;
  Ref<Node> wordBoat;
  IceCracks cracks;
};

class IceLandWord_Intro : public StageIntro {
 public:
  IceLandWord_Intro(StageParts parts, WordStageScene scene)
      : StageIntro(std::move(parts)), ui_(std::move(scene)) {}

 private:
  void SetGameInit() override;
  void OnTitleFinished() override { StartRoutine(ShowCharacter()); }
  Routine ShowCharacter();
  Routine CoPlay() override;

  WordStageScene ui_;
};

class IceLandWord_Play : public WordStagePlay {
 public:
  IceLandWord_Play(StageParts parts, WordStageScene scene)
      : WordStagePlay(std::move(parts)), ui_(std::move(scene)) {}

  /// Answers an open question with that floe. None is a miss.
  void ImageMove(const Node* touched);

 private:
  void SetInit() override;
  Routine CharacterInitMove();
  void UpdateQuestion();
  Routine CoShowBTN();

  void DragDrop() override;
  void CharacterMove(float swipe);

  Routine CoImageMove(bool right);
  Routine SuccessImageMove();
  Routine FailImageMove();
  void SlideHome() const;
  Routine CoMoveBoat();
  Routine CoLose();

  WordStageScene ui_;
  /// Where the present press began, in world units. 0 for one that began before the question.
  float newPointX = 0;
};

/// The skater's box, which tells the play panel what it runs into.
class CharacterCollider : public BoxTrigger {
 public:
  CharacterCollider(Rect box, IceLandWord_Play& play) : BoxTrigger({.box = box}), iceLandWord_Play(play) {}

 private:
  void OnAttach() override { setup.on_enter = {this, &CharacterCollider::OnTouch}; }
  void OnTouch(Node& other);

  Ref<IceLandWord_Play> iceLandWord_Play;
};

using IceLandWord_Data = WordStageData;

class IceLandWord_UI : public WordStageController {
 public:
  IceLandWord_UI(IceLandWord_Intro& intro, IceLandWord_Play& play)
      : WordStageController(intro, play, {.questions = 5, .choices = kFloeCount}) {}
};

}  // namespace lyrabee::IceLand
