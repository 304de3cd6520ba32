#pragma once

#include "games/rain/pond.h"
#include "games/stage_template/stage_intro.h"
#include "games/stage_template/stage_pieces.h"
#include "games/stage_template/word_stage_play.h"

// What the rules of the rain game's stages have in common.
namespace lyrabee::Rainy {

inline constexpr const char* kStartSound = "01";

/// The frog arrives when the start sign has gone.
class PondIntro : public StageIntro {
 protected:
  PondIntro(StageParts parts, Style style, const Frog& frog)
      : StageIntro(std::move(parts), style), froggy(frog.froggy) {}

  Routine CoPlay() override;

 private:
  Ref<Node> froggy;
};

/// The pond of the sound stage and the word stage. A point is a node that marks a place.
struct PictureStageScene {
  /// Puts it back to how a run begins.
  void Reset() const;

  Ref<Weather> weather;
  Frog frog;
  WordClouds sky_row;
  /// Their state "Start" makes them appear.
  PictureChoices wordBTNs;
  Ref<Bobbing> bob;
  /// Where a choice may stand.
  std::vector<Ref<Node>> setPoints;
  Ref<Picture> timeGage;
};

/// A play panel whose frog shoots at three pictures against the clock.
class PictureStagePlay : public WordStagePlay {
 protected:
  PictureStagePlay(StageParts parts, PictureStageScene scene);

  virtual void UpdateQuestion() = 0;
  virtual Routine SuccessImageMove() = 0;
  virtual Routine FailImageMove() = 0;

  void SetInit() override;
  void OnTimeOut() override { ResultCheck(false); }

  /// Selects the question and deals its pictures over the set points. Returns each choice's set point.
  std::vector<int> DealQuestion();
  /// Takes answers, and runs the clock.
  void OpenQuestion();
  virtual void ResultCheck(bool right);
  Node& Choice(int num) const;
  /// The rain that wins the stage, until the sun has come out.
  Routine CoRain();
  /// The storm that loses it, up to the result popup.
  Routine CoStorm(double fade_seconds, double fill_seconds, Action<> retry);

  const PictureStageScene pond;

 private:
  Routine TrainInitMove();
};

}  // namespace lyrabee::Rainy
