#pragma once

#include <vector>

#include "core/content/lesson_data.h"
#include "games/stage_template/my_panel_object.h"
#include "games/stage_template/question_loop.h"

namespace lyrabee {

class Picture;

/// What every play panel does: the order of questions, points and hearts, the clock, the idle hint, and the
/// way to the result popup. A stage strings these steps together with its own motions, sounds and waits.
class StagePlay : public MyPanelObject {
 public:
  enum class PlayState { STOP, PLAY };

  /// Resets the loop and the clock, then runs `SetInit`.
  void Init() override;
  /// The controller tells how to begin a new run.
  void SetRestart(Action<> load_data) { load_data_ = std::move(load_data); }

 protected:
  /// When the touch blocker goes down after the question's clip.
  enum class Unblock { kIfOpen, kAlways, kNever };

  StagePlay(StageParts parts, QuestionLoop::Kind kind) : MyPanelObject(std::move(parts)), loop(kind) {}

  // --- What a stage supplies ---

  /// Resets the stage's own state for a run.
  virtual void SetInit() = 0;
  /// The clock has run out on an open question. A timed stage judges it here.
  virtual void OnTimeOut() {}
  /// Runs in every frame in which the question is open, before the idle hint is seen to.
  virtual void DragDrop() {}
  virtual int QuestionCount() const = 0;
  virtual AudioClip QuestionSound() const = 0;

  // --- A question ---

  void SelectQuestion() { level_ = loop.Select(); }
  /// The selected question, from 0. It stays the same through its sequences, until the next is selected.
  int Level() const { return level_; }
  bool IsOpen() const { return playState == PlayState::PLAY; }
  /// A tap while the idle hint shows only dismisses the hint.
  bool TakesTap() const;
  /// Stops taking answers, and the idle hint with them.
  void CloseQuestion();
  /// Closes the question, stops the clock, and does the books. Once for each question.
  void Judge(bool right);

  void RePlaySound() { StartRoutine(CoRePlaySound()); }
  Routine CoRePlaySound() override;
  void StartHint() const;

  // --- The overlay's answers ---

  static void AddPoint();
  static void ShowRight();
  static void ShowTryAgain();
  /// Two for a word, one for a sentence.
  void TakeHearts() const;

  // --- The clock: one budget for the whole stage ---

  /// Takes its first second at once. There is never more than one count-down.
  void StartTimer();
  void RefillTimer();
  /// Shows `timer` on the gauges.
  void ShowTime() const;
  void FillGauges() const;

  // --- The end ---

  static bool IsLost();
  bool IsWon() const { return loop.IsCleared(); }
  /// As many points as there are questions, if no heart was lost.
  void AddBonus() const;
  static void DropScore();
  /// Hides the hearts and the sound button.
  void HideControls() const;
  static void ShowComplete();
  /// `HideControls` and `ShowComplete`, and the time that the fireworks take.
  Routine CoComplete();
  /// Both report the stage and lead to the result popup, whose Next goes on to the following stage or, after
  /// the last, to the lesson's next activity.
  void ReportWin(Action<> retry);
  void ReportLoss(Action<> retry);
  /// The two kinds of retry. `before` runs just ahead of the new run.
  Action<> RetryAtOnce(Action<> before = {});
  Action<> RetryUnderFade(Action<> before = {});

  void OnUpdate() override;

  PlayState playState = PlayState::STOP;
  QuestionLoop loop;
  Unblock unblock_after_sound = Unblock::kIfOpen;
  /// The seconds left.
  int timer = 0;
  /// The pictures whose fill amount shows them.
  std::vector<Ref<Picture>> timeGages;

 private:
  Routine CoTimer();
  void Affordance();
  void GoOn() const;

  Action<> load_data_;
  int level_ = 0;
  /// The idle hint was last started by a release of the pointer.
  bool affordanceCheck = false;
};

}  // namespace lyrabee
