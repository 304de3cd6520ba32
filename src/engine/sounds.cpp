/*
 * Loads each named sound on first request and answers later ones from a map.
 */
#include "engine/sounds.h"

#include <map>

#include "base/log.h"
#include "engine/app.h"
#include "platform/machine.h"

namespace lyrabee {
namespace {

struct LoadedSounds {
  std::map<std::string, AudioClip> by_name;
};

}  // namespace

AudioClip Sound(std::string_view name) {
  // The entry is made before loading and stays when that fails, so a missing sound is neither
  // tried nor logged again.
  const auto [entry, is_new] = App::Local<LoadedSounds>().by_name.try_emplace(std::string(name));
  if (is_new) {
    entry->second = AudioClip::Load(fmt::format("{}/sounds/{}.mp3", App::Machine().folders.resources, name));
    if (!entry->second) log::Error("Missing sound: {}", name);
  }
  return entry->second;
}

}  // namespace lyrabee
