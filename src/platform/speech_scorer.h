#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/audio_clip.h"

namespace lyrabee::platform {

/// Judges how much of an English line a recording holds, and how clearly. Slow, so use it off the main loop;
/// calls from several threads take turns.
class SpeechScorer {
 public:
  SpeechScorer();
  ~SpeechScorer();

  /// Reads the models now, so that the first line need not wait for them.
  void Prepare();

  /// From 0 (silence, noise, another line) to 1. Nothing when it cannot judge: no recording, no word in the
  /// line, a recording or line far too long, or no models installed.
  std::optional<float> Score(const AudioClip& recording, std::string_view line);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lyrabee::platform
