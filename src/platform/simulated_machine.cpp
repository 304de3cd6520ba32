#include "platform/simulated_machine.h"

namespace lyrabee::platform {

SimulatedMachine::SimulatedMachine() : Machine(false) {
  speaker = std::make_unique<SimulatedSpeaker>();
  microphone = std::make_unique<SimulatedMicrophone>();
}

}  // namespace lyrabee::platform
