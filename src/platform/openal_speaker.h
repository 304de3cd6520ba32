#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/speaker.h"

namespace lyrabee::platform {

/// The real mixer. Without a sound device it mixes into memory on the frame clock, so that clips still
/// advance and end.
class OpenAlSpeaker final : public Speaker {
 public:
  enum class Output { kDevice, kMemory };

  explicit OpenAlSpeaker(Output output = Output::kDevice);
  ~OpenAlSpeaker() override;

  std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceOptions& options) override;
  void Advance(double seconds) override;

  /// What the last `Advance` mixed into memory, interleaved.
  std::span<const std::int16_t> LastMix() const { return mix_; }

 private:
  struct Device;
  class StreamVoice;

  std::unique_ptr<Device> device_;
  std::vector<StreamVoice*> voices_;
  std::vector<std::int16_t> mix_;
};

}  // namespace lyrabee::platform
