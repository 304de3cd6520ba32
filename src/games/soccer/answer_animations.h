#pragma once

#include "engine/node.h"
#include "platform/audio_clip.h"

// The penalty kick that follows every answer of the picture stages, and every question left too long.
namespace lyrabee {
class Animator;
}

namespace lyrabee::Soccer {

class GameState;
class ItemManager;
class ResultState;

/// One of the six answer animations. The members differ only in their row of the timetable.
class ResultAnimation : public Component {
 public:
  enum class Aim { kNone, kTrue, kTapped, kOther };
  enum class Outcome { kRight, kWrong, kTimeOut };
  struct Row {
    bool kick = true;
    Aim keeper = Aim::kNone;
    /// `kNone` leaves the ball where it is.
    Aim ball = Aim::kTrue;
    /// The keeper's save sounds, and then the cheer or the sigh.
    bool guard_then_wow = false;
    bool guard_then_sigh = false;
    bool sigh_when_spin_ends = false;
    bool wow_at_end_of_flight = false;
    bool sigh_at_once = false;
    Outcome outcome = Outcome::kRight;
  };
  struct Setup {
    Ref<GameState> _gameState;
    Ref<ItemManager> _itemManager;
    Ref<Node> _animationState;
    Ref<ResultState> _resultState;
    Ref<Node> _ball;
    Ref<Node> _goalkeeper;
    Ref<Animator> _keeperSprite;
    AudioClip _ballHitSound;
    AudioClip _sighSound;
    AudioClip _ballGuardSound;
    AudioClip _wowSound;
  };
  ResultAnimation(Setup setup, Row row) : ui_(std::move(setup)), row_(row) {}

  void PlayAnimation(int selectedItemNumber);

 protected:
  void OnAttach() override;
  void OnDisable() override;

 private:
  Vec2 Target(Aim aim) const;
  void BallHitSound() const;
  void GoalKeeperAction();
  void BallAction();
  void PlayGuardSound();
  void PlaySighSound() const;
  void ChangeState();

  Setup ui_;
  Row row_;
  int _selectedItem = 0;
  float _digree = 0;
  Vec2 _keeperDefaultPosition;
  Vec2 _ballDefaultPosition;
};

class SoundSuccess : public ResultAnimation {
 public:
  explicit SoundSuccess(Setup setup);
};
class SoundFail : public ResultAnimation {
 public:
  explicit SoundFail(Setup setup);
};
class SoundTimeout : public ResultAnimation {
 public:
  explicit SoundTimeout(Setup setup);
};
class WordFail : public ResultAnimation {
 public:
  explicit WordFail(Setup setup);
};
class WordTimeOut : public ResultAnimation {
 public:
  explicit WordTimeOut(Setup setup);
};
// The word stage's right shot keeps the inner namespace that it has always had.
namespace Soccer {
class WordSuccess : public ResultAnimation {
 public:
  explicit WordSuccess(Setup setup);
};
}  // namespace Soccer

class AnimationState : public Component {
 public:
  struct Setup {
    Ref<ResultAnimation> _successAnimation;
    Ref<ResultAnimation> _failAnimation;
    Ref<ResultAnimation> _timeOutAnimation;
  };
  explicit AnimationState(Setup setup) : ui_(std::move(setup)) {}

  void ShowSuccess(int selectedItemNumber) const { Show(*ui_._successAnimation, selectedItemNumber); }
  void ShowFail(int selectedItemNumber) const { Show(*ui_._failAnimation, selectedItemNumber); }
  void ShowTimeOut(int selectedItemNumber) const { Show(*ui_._timeOutAnimation, selectedItemNumber); }
  void InitAnimation() const;

 protected:
  void OnAttach() override { InitAnimation(); }
  void OnDisable() override { InitAnimation(); }

 private:
  static void Show(ResultAnimation& animation, int number);

  Setup ui_;
};

/// The keeper on the scoreboard, and how it takes the end of the stage.
class ResultKeeper : public Component {
 public:
  virtual void SuccessAction() = 0;
  virtual void FailAction() = 0;
};

/// The boy: he sinks down when the stage is lost.
class SoundKeeper : public ResultKeeper {
 public:
  struct Setup {
    Ref<Animator> _animation;
  };
  explicit SoundKeeper(Setup setup) : ui_(std::move(setup)) {}

  void SuccessAction() override {}
  void FailAction() override;

 protected:
  void OnDisable() override;

 private:
  Setup ui_;
};

/// The panda: it cries when the child scores, and taunts when it saves.
class WordKeeper : public ResultKeeper {
 public:
  struct Setup {
    Ref<Animator> _animation;
    Ref<Node> objJumpProvoke;
  };
  explicit WordKeeper(Setup setup) : ui_(std::move(setup)) {}

  void SuccessAction() override;
  void FailAction() override;
  void PlayCry() const;
  void Taunt() const;
  void PlayIdle() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Setup ui_;
};

}  // namespace lyrabee::Soccer
