#pragma once

#include <vector>

#include "games/quiz/quiz_stage.h"
#include "games/quiz/sentence_listen_button.h"
#include "games/quiz/sentence_row.h"
#include "platform/audio_clip.h"

// Stage 3: the child hears a sentence and puts its tiles in order. Each right sentence raises a building of
// the star city; each wrong try calls aliens, which fly in and fire.
namespace lyrabee {
class Animator;
class Button;
}  // namespace lyrabee

namespace lyrabee::SpaceInvaders {

using Quiz::QuizBoard;
class SentenceAction;

class SentenceGameState : public Component {
 public:
  struct Setup {
    Ref<QuizBoard> board;
    Ref<Node> _resultState;
    Ref<SentenceAction> _action;
    Ref<Node> _pandaObject;
    Ref<Quiz::SentenceTempGrid> _itemManager;
    AudioClip _soundTrue;
    AudioClip _soundFalse;
  };
  explicit SentenceGameState(Setup setup) : ui_(std::move(setup)) {}

  void SetAction(SentenceAction& action) { ui_._action = action; }
  QuizBoard& Board() const { return *ui_.board; }
  bool IsTrue() const { return _isTrue; }
  int QuestionCount() const { return _questionData.QuestionCount(); }
  int CurrentQuestionNumber() { return _questionData.Wrapped(_currentQuestionNumber); }
  void SetCurrentQuestionNumber(int number) { _currentQuestionNumber = number; }
  const AudioClip& CurrentSound() { return _questionData.GetSentenceSound(CurrentQuestionNumber()); }

  void Init(bool isRetry);
  void SetItem();
  void CompleteSentence();
  void QuestionClear() { _questionData.ClearQuestion(); }
  void ChangeState();

 protected:
  void OnEnable() override;

 private:
  void SetSentenceItem();

  Setup ui_;
  Quiz::SentenceQuestion _questionData;
  int _currentQuestionNumber = 0;
  int _playCount = 0;
  std::vector<std::string> _sentenceSlice;
  bool _isTrue = false;
};

/// Plays the sentence each time the game state shows, and on a tap.
using SentenceListenButton = Quiz::SentenceListenButton<SentenceGameState>;

/// An alien that flies in from its home above, fires, and flies off again.
class Alien : public Component {
 public:
  struct Setup {
    Vec2 _targetPosition;
    Ref<class LaserController> _Laser;
    Ref<class ExplosionManager> _explosion;
    Ref<Animator> animation;
  };
  explicit Alien(Setup setup) : ui_(std::move(setup)) {}

  void CallAlien();
  void MoveAlien();
  void Fire() const;
  void OutAlien();
  void DisableObject();

 protected:
  void OnAttach() override { _defaultPosition = GetNode().Position(); }

 private:
  Setup ui_;
  Vec2 _defaultPosition;
};

/// A piece of the city that grows in when it is shown.
class SentenceCity : public Component {
 public:
  struct Setup {
    Vec2 _defaultSize{0.2F, 0.2F};
    Vec2 _afterSize{1, 1};
  };
  explicit SentenceCity(Setup setup) : ui_(setup) {}

 protected:
  void OnEnable() override;
  void OnDisable() override { tween::Cancel(GetNode()); }

 private:
  Setup ui_;
};

class SentenceFailPanda : public Component {
 public:
  struct Setup {
    Ref<Animator> _animation;
  };
  explicit SentenceFailPanda(Setup setup) : ui_(std::move(setup)) {}

  void IdleAnimation() const;
  void SadAnimation() const;

 private:
  Setup ui_;
};

/// All that the stage shows around the tiles, and how it ends.
class SentenceAction : public Component {
 public:
  struct Setup {
    Ref<SentenceGameState> _gameState;
    Ref<Node> _resultState;
    Ref<Node> _bg01;
    Ref<Node> _bg02;
    Ref<SentenceFailPanda> _failPanda;
    Ref<Node> _friendsObject;
    Ref<Node> _gridObject;
    std::vector<Ref<Node>> _buildingObjects;
    std::vector<Ref<Alien>> _enemyObjects;
    Ref<Node> _blackScreen;
  };
  explicit SentenceAction(Setup setup) : ui_(std::move(setup)) {}

  void Init();
  void SummonBuilding();
  void SummonEnemy();
  void IncreaseFailCount() { ++_failCount; }
  void HappyEnding();
  void BadEnding();

 protected:
  void OnAttach() override { Init(); }

 private:
  void StageClear();
  void StageFail();
  void FailNext();
  void ReTry();
  void AfterReTry();

  Setup ui_;
  int _successCount = 0;
  int _failCount = 0;
};

class SentenceResultState : public Component {
 public:
  struct Setup {
    Ref<SentenceGameState> _gameState;
    Ref<SentenceAction> _action;
  };
  explicit SentenceResultState(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
};

}  // namespace lyrabee::SpaceInvaders
