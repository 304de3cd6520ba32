#pragma once

#include <optional>

#include "games/rain/pond_stage.h"
#include "games/stage_template/stage_controller.h"

// Stage 2: the child reads the word on a lotus and aims the frog at its picture: hold, slide, let go. The
// tongue flicks the word into that cloud.
namespace lyrabee::Rainy {

struct WordStageScene {
  /// Its set points are numbered from the left.
  PictureStageScene pond;

  /// Covers the pond, and takes the press that begins an aim.
  Ref<Node> touchPanel;
  /// Shown while the frog aims.
  Ref<Node> supportLine;
  /// By set point: the line that leads there.
  std::vector<Ref<Node>> SelectLine;

  Ref<Node> flower;
  /// The flower, wilted.
  Ref<Node> wordFrame2;
  Ref<Label> wordText;
  /// The same word in black over it, which fades in as the word darkens.
  Ref<Label> wordShade;
  /// The parent of the word while it lies on the flower.
  Ref<Node> wordTextInit;
  Ref<Node> tongueSetPoint;
};

class RainyWord_Intro : public PondIntro {
 public:
  RainyWord_Intro(StageParts parts, WordStageScene scene)
      : PondIntro(std::move(parts), {}, scene.pond.frog), ui_(std::move(scene)) {}

 private:
  void SetGameInit() override;
  void OnTitleFinished() override;
  Routine CoPlay() override;

  WordStageScene ui_;
};

class RainyWord_Play : public PictureStagePlay {
 public:
  RainyWord_Play(StageParts parts, WordStageScene scene);

  void Play() override { ui_.touchPanel->SetActive(true); }

 private:
  void UpdateQuestion() override;

  void DragDrop() override;
  void TimePress();
  void Aim();
  void EndAim();
  void ImageMove();
  Routine CoImageMove();
  void OnTimeOut() override;
  void ResultCheck(bool right) override;

  Routine SuccessImageMove() override;
  Routine FailImageMove() override;
  void ThrowWord(Vec2 target);
  Routine CloudeText();
  void PutWordAway();
  Routine CoWin();
  Routine CoLose();

  /// The set point of the cloud that the frog aims at, if any.
  std::optional<int> AimedPoint() const;

  WordStageScene ui_;
  /// The set points in use: by choice, and from left to right.
  std::vector<int> btnArray;
  std::vector<int> btnNumList;
  /// The aim, as a place in `btnNumList`.
  std::optional<int> setNum;
  /// How long the press that may become an aim has lasted.
  std::optional<double> pressTimer;
  float touchStartX = 0;
};

using RainyWord_Data = WordStageData;

class RainyWord_UI : public WordStageController {
 public:
  RainyWord_UI(RainyWord_Intro& intro, RainyWord_Play& play) : WordStageController(intro, play, {}) {}
};

}  // namespace lyrabee::Rainy
