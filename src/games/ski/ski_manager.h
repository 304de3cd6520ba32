#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/account/global.h"
#include "core/content/lesson_data.h"
#include "engine/node.h"

namespace lyrabee {
class ActivityGameTitle;
class ActivityGuide;
class Button;
}  // namespace lyrabee

namespace lyrabee::gameSki {

class gameEndScript;
class SkiStage;

enum stageType { SOUND = 1, WORD, SENTENCE };

inline constexpr double kStartSignSeconds = 1;

/// How many pictures the sound and the word stage offer in that step of the course.
constexpr int numOfStepNum(int step) { return step == 1 ? 2 : 3; }

/// Leads from title, guide and start sign into a stage, and from its result to the next. It holds all that
/// the stages share, so nothing is left over when the scene goes.
class gameSkiManager : public Component {
 public:
  struct Setup {
    /// Each on its stage's root.
    std::array<Ref<SkiStage>, GLOBAL::GAME_STAGE_COUNT> objStages;
    /// Each stage's how-to page, for the idle hint.
    std::vector<Template> objCloneGuide;
    Ref<ActivityGuide> objGuide;
    Ref<ActivityGameTitle> gameTitleScript;
    Ref<Node> startTitle;
    Ref<gameEndScript> scriptGameEnd;
  };
  explicit gameSkiManager(Setup setup) : ui_(std::move(setup)) {}

  void fn_rePlay();
  void fn_nextPlay();

  /// Both fill their list in a new order.
  void fn_initQuestion();
  void fn_initSentence();
  /// Wrong answers for the current question: at least one for each choice, repeated if the lesson is thin.
  std::vector<Container::WordData> fn_initExample() const;
  int ChoiceCount() const { return numOfStepNum(stepNum); }

  /// The listen button's action.
  void playSound();
  /// Says the current question, if one is left, with the button off meanwhile.
  void fn_listenWord(Button& button);

  /// From the one to the other a stage waits for its answer, and each touch restarts the idle hint.
  void fn_startAffordance();
  void fn_stopAffordance();

  /// Plays the current stage's end screen.
  Routine CoShowEnd(bool isComplete);

  std::shared_ptr<const Container::LessonData> lessonData;
  /// What is still to be answered; the current question is the first.
  std::vector<Container::WordData> listQuestion;
  std::vector<Container::SentenceData> listSentence;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  SkiStage& CurStage() const;
  bool HasQuestions() const;
  void fn_init();
  void fn_startFlow();
  void fn_tap();
  Routine CoStart();
  Routine CoListen(Ref<Button> button, AudioClip clip);

  Setup ui_;
  int stageNum = SOUND;
  int stepNum = 1;
  bool showExampleFlag = false;
};

}  // namespace lyrabee::gameSki
