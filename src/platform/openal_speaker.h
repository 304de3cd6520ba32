#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/speaker.h"

namespace lyrabee::platform {

/// The real mixer. Without a sound device it mixes into memory on the frame clock, so that clips still
/// advance and end. While nothing plays the device rests, and it wakes as a voice starts.
class OpenAlSpeaker final : public Speaker {
 public:
  enum class Output { kDevice, kMemory };

  explicit OpenAlSpeaker(Output output = Output::kDevice);
  ~OpenAlSpeaker() override;

  std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceOptions& options) override;
  void Advance(double seconds) override;

  /// What the last `Advance` mixed into memory, interleaved.
  std::span<const std::int16_t> LastMix() const { return mix_; }
  /// Whether the device is resting, as it does a moment after the last sound.
  bool IsResting() const { return resting_; }

 private:
  struct Device;
  class StreamVoice;

  void Wake();

  std::unique_ptr<Device> device_;
  std::vector<StreamVoice*> voices_;
  std::vector<std::int16_t> mix_;
  /// Seconds since a voice last played, while the device is awake.
  double silent_for_ = 0;
  bool resting_ = false;
};

}  // namespace lyrabee::platform
