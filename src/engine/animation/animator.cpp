/*
 * Moves the current state's clip on once a frame: the time advances, the cues it has passed run,
 * and then the tracks are written to their nodes. Each start of a state goes through CrossFade,
 * which notes the nodes' present values in `fade_from_` for Apply to blend from. Since a cue or a
 * track can itself change the state, OnUpdate checks for that between its steps.
 */
#include "engine/animation/animator.h"

#include "base/log.h"
#include "engine/time.h"

namespace lyrabee {

void Animator::SetDefaultState(std::string state) {
  const bool in_default_state = state_.empty() || state_ == default_state_;
  default_state_ = std::move(state);
  if (in_default_state && IsShown()) CrossFade(default_state_, 0);
}

void Animator::CrossFade(std::string_view state, float fade_seconds, float start) {
  const auto entry = states_.find(state);
  if (entry == states_.end()) return log::Error("Missing animation state: {} of {}", state, GetNode().Path());
  const Clip& clip = entry->second;

  OnStateEnding();
  fade_seconds_ = state_.empty() ? 0 : fade_seconds;
  fade_time_ = 0;
  fade_from_.clear();
  for (const Clip::Track& track : clip.tracks_) {
    fade_from_.push_back(track.node ? ReadProperty(*track.node, track.property) : 0);
  }

  state_ = entry->first;
  // A looped clip wraps `start` and others clamp it: 1.25 begins a loop at a quarter of its
  // length, and any other clip at its end.
  time_ = clip.length_ * (clip.loop_ ? start - std::floor(start) : Clamp01(start));
  cue_time_ = time_;
  ended_ = false;
  // Lets RunCues notice even a restart of the same state, which the name alone would not show.
  ++play_count_;
  Apply(clip);
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto entry = triggers_.find(trigger);
  Play(entry == triggers_.end() ? trigger : entry->second);
}

float Animator::LengthOf(std::string_view state) const {
  const auto entry = states_.find(state);
  return entry == states_.end() ? 0 : entry->second.Length();
}

float Animator::Delta() const { return Time::Delta(unscaled_); }

void Animator::OnEnable() {
  if (state_.empty() && !default_state_.empty()) CrossFade(default_state_, 0);
}

void Animator::OnDisable() {
  if (!IsShown()) state_.clear();
}

void Animator::OnUpdate() {
  if (state_.empty() || Delta() == 0 || (ended_ && FadeShare() == 1)) return;
  const Clip& clip = states_.find(state_)->second;
  fade_time_ += Delta();
  time_ += Delta() * speed_;

  if (time_ + Time::kTolerance >= clip.length_) {
    if (!RunCues(clip, clip.length_ + Time::kTolerance)) return;
    // A loop of length 0 counts as ended, which also keeps the fmod below from dividing by zero.
    ended_ = !clip.loop_ || clip.length_ == 0;
    time_ = ended_ ? clip.length_ : std::fmod(std::max(time_ - clip.length_, 0.0), clip.length_);
    // With a length of 2 and a time of 2.1, the cues up to 2 have run; the next call runs those
    // from 0 to 0.1.
    if (!ended_) cue_time_ = 0;
  }
  if (!RunCues(clip, time_)) return;
  Apply(clip);
  if (ended_ && !clip.next_.empty() && IsShown()) Play(clip.next_);
}

void Animator::Apply(const Clip& clip) {
  const float share = FadeShare();
  const double time = time_;  // A track may hide the animator, and so reset it.
  for (std::size_t i = 0; i < clip.tracks_.size(); ++i) {
    const Clip::Track& track = clip.tracks_[i];
    if (!track.node) continue;
    const bool fades = share < 1 && track.property != Property::kActive && i < fade_from_.size();
    WriteProperty(*track.node, track.property,
                  fades ? Lerp(fade_from_[i], track.At(time), share) : track.At(time));
  }
}

bool Animator::RunCues(const Clip& clip, double time) {
  const int play = play_count_;
  // Moved on before any action runs, so that a cue which starts another state does not have that
  // state's `cue_time_` overwritten.
  const double from = std::exchange(cue_time_, std::max(cue_time_, time));
  for (const Clip::TimedAction& cue : clip.cues_) {
    if (cue.time >= from && cue.time < time) cue.action();
    if (play != play_count_ || state_.empty()) return false;
  }
  return true;
}

}  // namespace lyrabee
