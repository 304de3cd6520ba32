#include "platform/machine.h"

#include "platform/openal_speaker.h"

namespace lyrabee::platform {

void Machine::Advance(double seconds) {
  speaker->Advance(seconds);
  microphone->Advance(seconds);
}

DesktopMachine::DesktopMachine() : Machine(true) {
  speaker = std::make_unique<OpenAlSpeaker>();
  microphone = MakeDesktopMicrophone();
}

}  // namespace lyrabee::platform
