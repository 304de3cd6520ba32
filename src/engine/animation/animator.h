#pragma once

#include <map>

#include "engine/animation/clip.h"

namespace lyrabee {

/// Plays one of its named states at a time. A request takes effect at once, so the new state's length can be
/// read in the same frame. It writes only the properties that the state keys, and no more once the state has
/// ended. Hiding it sends it back to its default state.
class Animator : public Component {
 public:
  /// Makes the state, or gives the existing one to add to.
  Clip& Define(std::string state) { return states_[std::move(state)]; }
  /// Played whenever the animator is shown without having been asked for another state.
  void SetDefaultState(std::string state);
  void DefineTrigger(std::string trigger, std::string state) {
    triggers_[std::move(trigger)] = std::move(state);
  }

  /// Starts the state, also when it is the current one, at the share `start` of its length.
  void Play(std::string_view state, float start = 0) { CrossFade(state, play_fade_seconds_, start); }
  void CrossFade(std::string_view state, float fade_seconds, float start = 0);
  /// Plays the state that the trigger was defined for, or else the state of that name.
  void SetTrigger(std::string_view trigger);

  bool HasState(std::string_view state) const { return states_.contains(state); }
  /// In seconds at speed 1; 0 for a state that does not exist.
  float LengthOf(std::string_view state) const;

  /// Empty while nothing plays.
  const std::string& State() const { return state_; }
  float Length() const { return LengthOf(state_); }
  /// Seconds into the state's current pass.
  float StateTime() const { return static_cast<float>(time_); }

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  /// Keeps it going while a popup has stopped the game.
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  /// Just before the state changes: the last moment to note the pose that a cross-fade starts from.
  virtual void OnStateEnding() {}
  /// How far the cross-fade into the current state has come, from 0 to 1.
  float FadeShare() const { return fade_time_ < fade_seconds_ ? fade_time_ / fade_seconds_ : 1; }
  float Delta() const;
  void SetPlayFade(float seconds) { play_fade_seconds_ = seconds; }

 private:
  void Apply(const Clip& clip);
  /// Runs the cues from `cue_time_` to `time`. False when one of them has changed the state.
  bool RunCues(const Clip& clip, double time);

  std::map<std::string, Clip, std::less<>> states_;
  std::map<std::string, std::string, std::less<>> triggers_;
  std::string default_state_;
  std::string state_;
  /// One for each track of the current state.
  std::vector<float> fade_from_;
  double time_ = 0;
  double cue_time_ = 0;
  int play_count_ = 0;
  float speed_ = 1;
  float fade_seconds_ = 0;
  float fade_time_ = 0;
  float play_fade_seconds_ = 0;
  bool ended_ = false;
  bool unscaled_ = false;
};

}  // namespace lyrabee
