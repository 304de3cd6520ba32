/*
 * Runs one voice at a time, with an optional wait before it. `Play` sets `delay_left_`, and
 * `StartWhenDue`, called at once and then from each update, turns it into a voice when it has run
 * out. Stopping drops both.
 */
#include "engine/audio_source.h"

#include "engine/app.h"
#include "engine/attention.h"
#include "engine/time.h"
#include "platform/machine.h"

namespace lyrabee {

void AudioSource::Play(double delay) {
  if (!IsShown()) return;
  // A paused source goes on where it was, in its delay or in its clip, and `delay` is ignored.
  if (std::exchange(paused_, false)) {
    if (voice_) voice_->SetPaused(false);
    return;
  }
  voice_ = nullptr;
  delay_left_ = delay;
  StartWhenDue();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  paused_ = true;
  if (voice_) voice_->SetPaused(true);
}

void AudioSource::Stop() {
  voice_ = nullptr;
  delay_left_.reset();
  start_time_ = 0;
  paused_ = false;
}

bool AudioSource::IsPlaying() const { return !paused_ && (delay_left_ || (voice_ && !voice_->HasEnded())); }

float AudioSource::PlayTime() const { return voice_ ? static_cast<float>(voice_->Position()) : start_time_; }

void AudioSource::SetPlayTime(float seconds) {
  if (voice_ && !voice_->HasEnded()) {
    voice_->Seek(seconds);
  } else {
    // An ended voice would still answer `PlayTime`, so it is dropped in favour of the new start.
    voice_ = nullptr;
    start_time_ = seconds;
  }
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (voice_) voice_->SetVolume(volume);
}

void AudioSource::OnUpdate() {
  // What is said or sung is listened to for as long as it lasts; music that loops goes on behind a screen
  // left alone.
  if (!loop && !paused_ && voice_ && !voice_->HasEnded()) Attention::Note();
  if (!delay_left_ || paused_) return;
  *delay_left_ -= Time::kFrameSeconds;
  StartWhenDue();
}

void AudioSource::StartWhenDue() {
  if (*delay_left_ > Time::kTolerance) return;
  delay_left_.reset();
  if (!clip) return;
  // The start time is used up here, so the next `Play` begins at 0 unless it is set again.
  voice_ = App::Machine().speaker->Play(
      clip, {.volume = volume_, .pitch = pitch, .loop = loop, .start = std::exchange(start_time_, 0)});
}

}  // namespace lyrabee
