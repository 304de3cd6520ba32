#pragma once

#include "platform/machine.h"
#include "platform/simulated_speaker.h"

namespace lyrabee::platform {

/// The machine of the driver and the tests: its devices are twins that can be fed and asked.
class SimulatedMachine final : public Machine {
 public:
  /// The clock starts at the present and moves with the frames.
  explicit SimulatedMachine(const Folders& folders);
  /// With scratch folders that go with the machine.
  SimulatedMachine();
  ~SimulatedMachine() override;

  SimulatedSpeaker& SpeakerTwin() { return static_cast<SimulatedSpeaker&>(*speaker); }
  SimulatedMicrophone& MicrophoneTwin() { return static_cast<SimulatedMicrophone&>(*microphone); }
  SimulatedDialogs& DialogsTwin() { return static_cast<SimulatedDialogs&>(*dialogs); }
  SimulatedCamera& CameraTwin() { return static_cast<SimulatedCamera&>(*camera); }

 private:
  bool owns_folders_ = false;
};

}  // namespace lyrabee::platform
