/*
 * Plays clips by arithmetic alone: each voice is a position that moves when the speaker advances.
 * Voices enter themselves in the speaker's list when made and leave it when destroyed, so the list
 * holds plain pointers and owns nothing.
 */
#include "platform/simulated_speaker.h"

#include <algorithm>
#include <cmath>

namespace lyrabee::platform {

class SimulatedSpeaker::TimedVoice final : public Voice {
 public:
  TimedVoice(SimulatedSpeaker& speaker, AudioClip clip, const VoiceOptions& options)
      : speaker_(speaker), clip_(std::move(clip)), options_(options), position_(options.start) {
    speaker_.voices_.push_back(this);
  }
  ~TimedVoice() override { std::erase(speaker_.voices_, this); }

  void SetPaused(bool paused) override { paused_ = paused; }
  void SetVolume(float volume) override { options_.volume = volume; }
  void Seek(double seconds) override { position_ = std::max(seconds, 0.0); }
  // While looping, `position_` runs on past the end and is wrapped only here: 7 seconds into a
  // 3-second clip reads as 1.
  double Position() const override { return HasEnded() ? Length() : std::fmod(position_, Length()); }
  // A loop ends only if its clip has no length, which also spares `Position` a remainder by zero.
  bool HasEnded() const override { return position_ >= Length() && (!options_.loop || Length() == 0); }

  void Advance(double seconds) {
    // At a pitch of 2, half a second moves the voice one second through its clip.
    if (!paused_) position_ += seconds * options_.pitch;
  }
  bool IsAudible() const { return !paused_ && !HasEnded() && options_.volume > 0; }
  const std::string& Name() const { return clip_.Name(); }

 private:
  double Length() const { return clip_.Length(); }

  SimulatedSpeaker& speaker_;
  AudioClip clip_;
  VoiceOptions options_;
  double position_;
  bool paused_ = false;
};

std::unique_ptr<Voice> SimulatedSpeaker::Play(const AudioClip& clip, const VoiceOptions& options) {
  // Noted at the speaker's own time, which moves only in `Advance`.
  started_.push_back({time_, clip.Name()});
  return std::make_unique<TimedVoice>(*this, clip, options);
}

void SimulatedSpeaker::Advance(double seconds) {
  time_ += seconds;
  for (TimedVoice* voice : voices_) voice->Advance(seconds);
}

std::vector<std::string> SimulatedSpeaker::Audible() const {
  std::vector<std::string> names;
  for (const TimedVoice* voice : voices_) {
    if (voice->IsAudible()) names.push_back(voice->Name());
  }
  return names;
}

}  // namespace lyrabee::platform
