/*
 * Fills the desktop machine with its real devices and, on each `Advance`, moves the clock on first
 * and then the speaker, microphone and camera by the same step.
 */
#include "platform/machine.h"

#include "platform/openal_speaker.h"

namespace lyrabee::platform {

void Machine::Advance(double seconds) {
  clock.Advance(std::chrono::duration<double>(seconds));
  speaker->Advance(seconds);
  microphone->Advance(seconds);
  camera->Advance(seconds);
}

DesktopMachine::DesktopMachine(const Folders& folders) : Machine(true, folders) {
  device = ReadDeviceInfo(folders.data);
  speaker = std::make_unique<OpenAlSpeaker>();
  microphone = MakeDesktopMicrophone();
  dialogs = MakeDesktopDialogs(work);
  camera = MakeDesktopCamera();
}

}  // namespace lyrabee::platform
