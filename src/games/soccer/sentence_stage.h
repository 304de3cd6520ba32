/*
 * Declares the components of the sentence stage, which pass control round by switching nodes on
 * and off. The game state checks a sentence and has the animation state switch on a goal or a save
 * scene; that scene counts the outcome on the result state and shows it, and the result state
 * turns the game state on again or ends the stage. Each component keeps a Setup of references from
 * the stage builder and uses them directly, so they must be set before its node is enabled.
 */
#pragma once

#include <vector>

#include "games/quiz/quiz_stage.h"
#include "games/quiz/sentence_listen_button.h"
#include "games/quiz/sentence_row.h"
#include "platform/audio_clip.h"

// Stage 3: the child hears a sentence and puts its tiles in order. A right sentence is a goal, a lost one
// a save; the scoreboard counts both.
namespace lyrabee {
class Animator;
class Button;
class Label;
}  // namespace lyrabee

namespace lyrabee::Soccer {

using Quiz::QuizBoard;
class Block;
class SentenceAnimationState;
class SentenceGameState;
using SentenceListenButton = Quiz::SentenceListenButton<SentenceGameState>;

// Holds the stage's questions and the tries at the current one. Its node is enabled anew for each
// question, and OnEnable does the dealing.
class SentenceGameState : public Component {
 public:
  struct Setup {
    Ref<QuizBoard> board;
    Ref<SentenceAnimationState> _animationState;
    Ref<Block> _block;
    Ref<SentenceListenButton> _listenButton;
    Ref<Quiz::SentenceTempGrid> _itemManager;
    AudioClip _soundTrue;
    AudioClip _soundFalse;
  };
  explicit SentenceGameState(Setup setup) : ui_(std::move(setup)) {}

  // Call it before the node is first enabled, as OnEnable uses both references. They cannot come
  // with the constructor: the listen button needs this state, and the scenes behind the animation
  // state need the result state, which needs this state too.
  void Link(SentenceAnimationState& animation, SentenceListenButton& listen) {
    ui_._animationState = animation;
    ui_._listenButton = listen;
  }
  Block& GetBlock() const { return *ui_._block; }
  bool IsTrue() const { return _isTrue; }
  int QuestionCount() const { return _questionData.QuestionCount(); }
  // Read the number through here and not from the field, since the set shrinks with right answers
  // while the field keeps its value.
  int CurrentQuestionNumber() { return _questionData.Wrapped(_currentQuestionNumber); }
  void SetCurrentQuestionNumber(int number) { _currentQuestionNumber = number; }
  const AudioClip& CurrentSound() { return _questionData.GetSentenceSound(CurrentQuestionNumber()); }
  // Leaves the set empty, which makes the next OnEnable load it again.
  void ClearQuestion() { _questionData.ClearQuestion(); }
  void CompleteSentence();
  // Runs when the sentence's clip has ended, or after the same pause when there is no clip.
  void ShowSuccess();
  void ShowFail();

 protected:
  void OnEnable() override;

 private:
  void SetSentenceItem();
  void SetActiveItem();

  Setup ui_;
  Quiz::SentenceQuestion _questionData;
  // Goes up by one for a lost sentence and stays put after a right one, whose question is removed
  // instead.
  int _currentQuestionNumber = 0;
  // Wrong tries at the current sentence: 0 or 1 between checks, since the second one sets it back
  // to 0.
  int _playCount = 0;
  // The tiles in their right order; the grid gets a shuffled version.
  std::vector<std::string> _sentenceSlice;
  bool _isTrue = false;
};

/// The keeper of the goal and the save scenes.
class SentenceGoalKeeper : public Component {
 public:
  struct Setup {
    Ref<Animator> _animation;
  };
  explicit SentenceGoalKeeper(Setup setup) : ui_(std::move(setup)) {}

  void PlayIdle() const;
  void PlayGuard() const;
  /// "" cries; "Provoke" taunts.
  void PlayCry(const std::string& type) const;

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
};

/// The ball of a scene, with its flight: into the goal, or off the keeper's gloves.
class SentenceBall : public Component {
 public:
  struct Setup {
    AudioClip _soundBallHit;
    Ref<Animator> _animtaion;
    /// The flight's state.
    std::string flight;
  };
  explicit SentenceBall(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
};

class SentenceResultState;

/// A goal or a save: the scene plays, and after five seconds the scoreboard comes.
class SentenceScene : public Component {
 public:
  struct Setup {
    Ref<SentenceResultState> _resultState;
    Ref<SentenceGoalKeeper> keeper;
    AudioClip crowd;
    // True gives the child a point and makes the keeper cry; false gives the keeper a point and
    // makes it provoke.
    bool goal = true;
  };
  explicit SentenceScene(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnEnable() override;

 private:
  void ChangeState();

  Setup ui_;
};

using SentenceSuccess = SentenceScene;
using SentenceFail = SentenceScene;

// Keeps at most one of the two scenes on: each Show method switches the other scene off, and
// InitResult clears both before a question.
class SentenceAnimationState : public Component {
 public:
  struct Setup {
    Ref<Node> _successObject;
    Ref<Node> _failObject;
  };
  explicit SentenceAnimationState(Setup setup) : ui_(std::move(setup)) {}

  void InitResult() const;
  void ShowSuccess() const;
  void ShowFail() const;

 private:
  Setup ui_;
};

class SentenceResultState : public Component {
 public:
  struct Setup {
    Ref<SentenceGameState> _gameState;
    // The node and not the component, because the end of the stage switches off both scenes with
    // it.
    Ref<Node> _animationState;
    Ref<Label> _playerScoreLabel;
    Ref<Label> _enemyScoreLabel;
    AudioClip _soundWowLong;
    AudioClip _soundJeer;
    // The order matters: entry 0 is shown on a win and entry 2 on a loss, so fewer than three
    // entries would make at() throw.
    std::vector<Ref<Node>> objKeepers;
  };
  explicit SentenceResultState(Setup setup) : ui_(std::move(setup)) {}

  // For a replay; between questions the scores carry on, as enabling the scoreboard does not reset
  // them.
  void Init() { _playerScore = _enemyScore = 0; }
  void AddGoal() { ++_playerScore; }
  void AddSave() { ++_enemyScore; }

 protected:
  void OnEnable() override;

 private:
  void ResultAction();
  void StageClear();
  void StageFail();
  void Replay();

  Setup ui_;
  int _playerScore = 0;
  int _enemyScore = 0;
};

}  // namespace lyrabee::Soccer
