#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/account/global.h"
#include "core/content/lesson_data.h"
#include "engine/widgets/button.h"

namespace lyrabee {
class ActivityGameTitle;
class ActivityGuide;
}  // namespace lyrabee

namespace lyrabee::gameDino {

class dinoControlScript;
class gameDinoManager;
class playerControlScript;

/// The rules of one stage, on the stage's root: what the flow needs of its questions.
class StageScript : public Component {
 public:
  struct Cast {
    Ref<gameDinoManager> gm;
    Ref<dinoControlScript> dinoControl;
    Ref<playerControlScript> playerControl;
    /// Holds the bubbles or the logs.
    Ref<Node> tfExample;
    /// None where the word is to be read.
    Ref<Button> btn_listen;
    /// The guide's page, which is the idle hint too.
    Template page;
    /// Where praise covers neither the dinosaur nor the answer.
    Vec2 praise;
  };
  explicit StageScript(Cast cast) : cast(std::move(cast)) {}

  /// Draws the questions and lays out the first, hidden. False when the lesson has none to ask.
  virtual bool fn_init(const Container::LessonData& lessonData) = 0;
  /// Whether every question has been answered right.
  virtual bool IsDone() const = 0;
  /// Of the question that is being asked.
  virtual AudioClip QuestionSound() const = 0;
  virtual void SetPickable(bool pickable) = 0;

  /// Fades the choices in, unless they are there already.
  void fn_showExample() const;
  void FadeOutExample() const;
  void EnableListening(bool enabled) const;

  const Cast cast;
  /// Also the bonus for keeping all hearts.
  int questionLength = 0;
};

/// The flow of the game: which stage runs, how it opens, listening, the idle hint, and how it ends.
class gameDinoManager : public Component {
 public:
  struct Setup {
    std::array<Ref<StageScript>, GLOBAL::GAME_STAGE_COUNT> objStages;
    AudioClip acShowExample;
    Ref<ActivityGameTitle> gameTitleScript;
    Ref<Node> startTitle;
    Ref<ActivityGuide> objGuide;
  };
  /// The stages need their manager, so it is wired last.
  void Wire(Setup setup) { ui_ = std::move(setup); }

  /// The dinosaur says the question, and the listen button rests meanwhile.
  void playSound();
  /// The dinosaur says the question, and nothing can be picked meanwhile.
  Routine CoSayQuestion();
  /// Offers the choices, and starts the idle hint's clock.
  void fn_showExample();
  /// Takes the answer that has just been given. False when none was awaited.
  bool TakeAnswer();

  Routine CoWin();
  /// The boy is thrown onto the dinosaur's head, and the stage is lost.
  Routine CoThrowAndLose();
  void Lose();

  int stageNum = 1;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  StageScript& Stage() const { return *ui_.objStages[stageNum - 1]; }

  void fn_init();
  Routine co_startFlow();
  /// The guide has been tapped away.
  void fn_tap();
  Routine CoFirstQuestion();
  Routine CoListenWord();
  void fn_startAffordance() const;
  void fn_rePlay();
  void fn_nextPlay();

  Setup ui_;
  RoutineHandle listening_;
  /// Choices are waiting for the child.
  bool showExampleFlag = false;
};

}  // namespace lyrabee::gameDino
