/*
 * Builds a machine around simulated devices, either in the caller's folders or in a randomly named
 * one below the system's temporary directory. Only in the second case does the destructor remove
 * the data folder.
 */
#include "platform/simulated_machine.h"

#include <filesystem>
#include <random>

#include <fmt/core.h>

#include "base/files.h"

namespace lyrabee::platform {
namespace {

/// Only a name: the folder is made by whoever first writes to it.
std::string ScratchFolder() {
  std::random_device random;
  return std::filesystem::temp_directory_path() / fmt::format("lyrabee-{:08x}{:08x}", random(), random());
}

}  // namespace

SimulatedMachine::SimulatedMachine(const Folders& folders) : Machine(false, folders) {
  clock.Set(clock.Now());
  // The header's twin accessors cast to exactly these types without a check.
  speaker = std::make_unique<SimulatedSpeaker>();
  microphone = std::make_unique<SimulatedMicrophone>();
  dialogs = std::make_unique<SimulatedDialogs>(work);
  camera = std::make_unique<SimulatedCamera>();
}

SimulatedMachine::SimulatedMachine() : SimulatedMachine(Folders::Below(ScratchFolder())) {
  owns_folders_ = true;
}

SimulatedMachine::~SimulatedMachine() {
  if (!owns_folders_) return;
  // Waits first, so that no pending work still uses the folder during its removal.
  work.WaitUntilIdle();
  files::Remove(folders.data);
}

}  // namespace lyrabee::platform
