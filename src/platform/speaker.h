#pragma once

#include <memory>

#include "platform/audio_clip.h"

namespace lyrabee::platform {

/// What the speaker's mix is made at.
inline constexpr int kOutputFrequency = 44100;
inline constexpr int kOutputChannels = 2;

/// One playing clip. Destroying it stops the sound; it must not outlive its speaker.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void SetPaused(bool paused) = 0;
  virtual void SetVolume(float volume) = 0;
  virtual void Seek(double seconds) = 0;
  /// Seconds into the clip.
  virtual double Position() const = 0;
  virtual bool HasEnded() const = 0;
};

struct VoiceOptions {
  float volume = 1;
  float pitch = 1;  ///< 2 is an octave higher and twice as fast.
  bool loop = false;
  double start = 0;  ///< Seconds into the clip.
};

/// Mixes any number of voices.
class Speaker {
 public:
  virtual ~Speaker() = default;

  /// Starts `clip`, which must not be none.
  virtual std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceOptions& options) = 0;
  /// Keeps the voices going; call it once a frame.
  virtual void Advance(double seconds) = 0;
};

}  // namespace lyrabee::platform
