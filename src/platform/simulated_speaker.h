#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/speaker.h"

namespace lyrabee::platform {

/// A speaker that only keeps time and notes what it was asked to play.
class SimulatedSpeaker final : public Speaker {
 public:
  struct StartedSound {
    double time = 0;  ///< Seconds since the speaker was made.
    std::string name;
  };

  std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceOptions& options) override;
  void Advance(double seconds) override;

  /// The clips started since the last call, oldest first.
  std::vector<StartedSound> TakeStarted() { return std::exchange(started_, {}); }
  /// The names of the clips that can be heard right now.
  std::vector<std::string> Audible() const;

 private:
  class TimedVoice;

  double time_ = 0;
  std::vector<TimedVoice*> voices_;
  std::vector<StartedSound> started_;
};

}  // namespace lyrabee::platform
