#pragma once

#include <vector>

#include "games/quiz/picture_questions.h"
#include "games/quiz/quiz_stage.h"
#include "platform/audio_clip.h"

// The scenes that end the two picture stages, and the result popups that follow them.
namespace lyrabee {
class Animator;
class Particles;
class Picture;
class Puppet;
class Shake;
}  // namespace lyrabee

namespace lyrabee::SpaceInvaders {

class LaserController;
class RedScreen;
class SoundGameState;
class WordGameState;

/// What the four endings share: the way to the popup, and its retry and next.
struct EndingLinks {
  Ref<Quiz::QuizBoard> board;
  /// The stage's root and its result state, and the root of the stage that follows.
  Ref<Node> stage;
  Ref<Node> _resultState;
  Ref<Node> _nextGame;
  int stage_number = 1;
};

/// The earth comes into view.
class Earth : public Component {
 protected:
  void OnAttach() override;
  void OnEnable() override;

 private:
  Vec2 _defaultPosition;
  Vec2 _defaultScale;
};

class WordSuccess : public Component {
 public:
  struct Setup {
    EndingLinks links;
    Ref<WordGameState> _gameState;
    Ref<Node> _earth;
    AudioClip _soundSpaceShipStart01;
    AudioClip _soundWalkieTalkie;
  };
  explicit WordSuccess(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowResult();
  void Retry();
  void Next();

  Setup ui_;
};

/// The cracks that shots leave in the view.
class BrokenManager : public Component {
 public:
  struct Setup {
    AudioClip _soundBrokenWindow;
    std::vector<Ref<Node>> _brokenWindowList;
  };
  explicit BrokenManager(Setup setup) : ui_(std::move(setup)) {}

  void Broken();

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
  int _brokenCount = 0;
};

class WordFail : public Component {
 public:
  struct Setup {
    EndingLinks links;
    Ref<WordGameState> _gameState;
    Ref<Shake> _cameraObject;
    Ref<RedScreen> _redScreen;
    Ref<BrokenManager> _brokenManager;
    std::vector<Ref<LaserController>> _laser;
  };
  explicit WordFail(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnEnable() override;

 private:
  void CameraShaking();
  void ShowResult();
  void Retry();
  void Next();

  Setup ui_;
  int _hitCount = 0;
};

/// An enemy ship of the lost word stage, with a picture of the lesson.
class WordResultEnemy : public Component {
 public:
  struct Setup {
    int _selfNumber = 0;
    Ref<Picture> _sprite;
  };
  explicit WordResultEnemy(Setup setup) : ui_(std::move(setup)) {}

 protected:
  /// A ship whose number is past the lesson's words stays hidden.
  void OnEnable() override;

 private:
  Setup ui_;
};

/// A ship that the boy lets out of the jail at the end: the picture of one question's word.
class SoundResultEnemy : public Component {
 public:
  struct Setup {
    int _selfNumber = 0;
    Ref<Picture> _sprite;
    Ref<Picture> _itemSprite;
  };
  explicit SoundResultEnemy(Setup setup) : ui_(std::move(setup)) {}

  /// False for a ship beyond the questions, which stays hidden.
  bool SetSprite() const;
  /// The questions of the sound stage, which all its released ships show.
  static void SetQuestionList(std::vector<Quiz::Question> list);
  static void EnemyDataClear();

 private:
  Setup ui_;
};

class SoundSuccess : public Component {
 public:
  struct Setup {
    EndingLinks links;
    Ref<SoundGameState> _gameState;
    Ref<Node> _doorPosition;
    Ref<Node> _flashPosition;
    Ref<Node> _flash;
    Ref<Particles> _flashEffect;
    AudioClip _soundAbsorb;
    std::vector<Ref<SoundResultEnemy>> _enemyShip;
    std::vector<Ref<Node>> _positionList;
    Ref<Animator> _boySprite;
  };
  explicit SoundSuccess(Setup setup) : ui_(std::move(setup)) {}

  void StartAction();

 protected:
  void OnAttach() override { _defaultSize = GetNode().Scale(); }

 private:
  void BoyAction();
  void BoyFinish();
  void AbsorbShip(int k) const;
  void ShowResult();
  void Retry();
  void Next();

  Setup ui_;
  Vec2 _defaultSize;
};

class FailAlien : public Component {
 public:
  struct Setup {
    Ref<Animator> _animation;
    Vec2 _movePosition;
  };
  explicit FailAlien(Setup setup) : ui_(std::move(setup)) {}

  void Walk();

 protected:
  void OnAttach() override { start_ = GetNode().Position(); }

 private:
  Setup ui_;
  Vec2 start_;
};

/// A hit on the boy: a flash and its sparks.
class FailHit : public Component {
 public:
  struct Setup {
    AudioClip _soundHit;
    std::vector<Ref<Particles>> _particle;
  };
  explicit FailHit(Setup setup) : ui_(std::move(setup)) {}

  void ShowEffect();

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
};

class FailBoy : public Component {
 public:
  struct Setup {
    Ref<Animator> _sprite;
    Ref<Puppet> figure;
    std::vector<Ref<FailHit>> _effectList;
  };
  explicit FailBoy(Setup setup) : ui_(std::move(setup)) {}

  void EnableObject() { SetActive(true); }
  void Hit();

 protected:
  void OnDisable() override;

 private:
  void ChangedColor();

  Setup ui_;
  bool _isChangingColor = false;
};

class SoundFail : public Component {
 public:
  struct Setup {
    EndingLinks links;
    Ref<SoundGameState> _gameState;
    AudioClip _soundJailBreak;
    Ref<FailBoy> _failBoy;
    std::vector<Ref<FailAlien>> _failAlien;
  };
  explicit SoundFail(Setup setup) : ui_(std::move(setup)) {}

  void StartAction();

 protected:
  void OnEnable() override;

 private:
  void ShowResult();
  void Retry();
  void Next();

  Setup ui_;
};

}  // namespace lyrabee::SpaceInvaders
