#pragma once

#include <vector>

#include "games/underwater/panel.h"

namespace lyrabee {
class ActivityGuide;
class Button;
}  // namespace lyrabee

namespace lyrabee::UnderWater {

/// What both kinds of level need from the scene.
struct LevelParts {
  Lagoon lagoon;
  Ref<TweenSpriteSize> spStart;
  Ref<Button> btnListen;
  /// The diver at the surface.
  Ref<Node> objEndCharacter;
  Ref<ActivityGuide> objGuide;
  /// The idle hint of each level.
  std::vector<Template> arStageGuide;
};

/// The rules that the bubble levels and the tube level share: the order of the questions, oxygen, hearts,
/// the listen button, and the two ways in which a level ends.
class UnderWater_Level : public UnderWater_Panel {
 public:
  void Init() override;
  void Play() override;

 protected:
  /// `hearts_per_miss` is also what running out of oxygen costs.
  UnderWater_Level(LevelParts parts, int hearts_per_miss)
      : UnderWater_Panel(parts.lagoon), parts(std::move(parts)), hearts_per_miss_(hearts_per_miss) {}

  virtual int QuestionCount() const = 0;
  virtual const AudioClip& QuestionSound() const = 0;
  virtual Routine CoIntro() = 0;
  /// Asks `CurQuestion`.
  virtual Routine CoQuestion() = 0;
  virtual Routine CoWrong() = 0;
  /// Whether the child can touch what answers a question.
  virtual void EnableAnswers(bool enable) = 0;

  Routine CoStartSign() const;
  /// Ends at once when the child has seen this level's guide before.
  Routine CoGuide();
  void StartTimer();
  void StartAffodance() const;
  /// Asks the next question that has not been answered right, going round if need be.
  void NextQuestion();

  /// Gives the point, and strikes the question off.
  void CountRight();
  void RewardOxygen() const;
  /// Shakes the sea, tumbles the diver, and forfeits the bonus.
  void ShowMiss();
  void TakeHearts() const;
  static bool IsLost();
  Routine CoLose();
  /// Fireworks, bonus and result.
  Routine CoComplete();

  const LevelParts parts;
  int CurQuestion = 0;
  /// The places, in the level's list, of the questions that were answered right.
  std::vector<int> RightList;

 private:
  void OnTimeOut();
  void OnListenWord() { StartRoutine(CoListen()); }
  Routine CoListen() const;

  const int hearts_per_miss_;
  bool IsAllRightAnswer = true;
};

}  // namespace lyrabee::UnderWater
