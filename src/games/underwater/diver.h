#pragma once

#include "engine/node.h"
#include "platform/audio_clip.h"

namespace lyrabee {
class Animator;
class Particles;
class Picture;
}  // namespace lyrabee

namespace lyrabee::UnderWater {

class TweenSpriteSize;

/// The diver and its oxygen. Each move cancels the one before it, so the latest request wins.
class UnderWater_Character : public Component {
 public:
  /// The seconds that a full tank lasts.
  static constexpr float MAX_TIME = 60;

  struct Setup {
    /// Has the states "0_idle", "1_move" and "3_fail".
    Ref<Animator> Ani;
    Ref<Node> objTimer;
    Ref<Picture> spTimerBar;
    Ref<Node> trBasePos;
    Ref<Node> trFinishPos;
    /// Takes the figure's place at the end of the last level.
    Ref<TweenSpriteSize> objTube;
    Ref<Particles> ptcBreath;
    Ref<Particles> ptcRight;
    AudioClip acFail;
  };
  explicit UnderWater_Character(Setup setup) : ui_(std::move(setup)) {}

  void Show();
  /// Also ends the timer.
  void Hide();
  void SetBreathing(bool breathing) const;

  /// Fills the tank. `onFinish` runs once, when it is empty.
  void StartTimer(Action<> onFinish);
  void PauseTimer() { IsPause = true; }
  void ResumeTimer() { IsPause = false; }
  /// Either way it ends a running timer, without its action.
  void EnableTimerBar(bool enable);
  void AddTime(float fAddTime);

  /// Trails below a node that shares its space, until `StopFollow`.
  void SetFollowObject(Node& objFollow);
  void StopFollow() { trFollowObject = nullptr; }
  /// Swims head first or, with `IsUp`, looking at the top of the screen.
  void Move(Vec2 target_pos, float time, Action<> callback, bool IsUp);
  void MoveBase(float time, Action<> callback = {});
  void MoveFinish(float time, Action<> callback = {});
  void ChangeTube() const;

  /// One lap around the middle of the screen, spiralling inwards.
  void Motion_Right();
  /// Tumbles away.
  void Motion_Fail();
  /// Sinks out of sight.
  void Motion_Die();

 protected:
  void OnUpdate() override;

 private:
  Routine CoTimer(Action<> onFinish);
  void ShowTime() const;
  void HeadFor(Vec2 point) const;

  Setup ui_;
  float CurTime = 0;
  bool IsPause = false;
  Ref<Node> trFollowObject;
};

}  // namespace lyrabee::UnderWater
