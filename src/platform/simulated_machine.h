#pragma once

#include "platform/machine.h"
#include "platform/simulated_speaker.h"

namespace lyrabee::platform {

/// The machine of the driver and the tests: its devices are twins that can be fed and asked.
class SimulatedMachine final : public Machine {
 public:
  SimulatedMachine();

  SimulatedSpeaker& SpeakerTwin() { return static_cast<SimulatedSpeaker&>(*speaker); }
  SimulatedMicrophone& MicrophoneTwin() { return static_cast<SimulatedMicrophone&>(*microphone); }
};

}  // namespace lyrabee::platform
