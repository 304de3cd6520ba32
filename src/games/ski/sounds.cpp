/*
 * Turns the game's sound names into clips and plays them through the shared sound manager, once or
 * as a loop that the caller must stop.
 */
#include "games/ski/sounds.h"

#include <array>

#include "engine/sounds.h"

namespace lyrabee::gameSki {
namespace {

using Container::SoundManager;

/// By `SkiSound`.
constexpr std::array audioClips = {
    "games/ski/run",  "games/ski/take-off",       "games/ski/crash",          "games/ski/won",
    "games/ski/lost", "games/ski/sentences-lost", "games/ski/wrong-sentence", "games/ski/right",
    "games/ski/tile", "games/ski/show-example",
};
constexpr float kRunVolume = 0.8F;

// The enum value is the index, so both lists must keep the same order: `kCrash` is 2 and gives
// "games/ski/crash".
AudioClip ClipOf(SkiSound sound) { return Sound(audioClips.at(static_cast<int>(sound))); }

}  // namespace

Ref<Container::SoundObject> PlaySound(SkiSound sound) { return SoundManager::Instance().Play(ClipOf(sound)); }

Ref<Container::SoundObject> LoopRunSound() {
  return SoundManager::Instance().Play(ClipOf(SkiSound::kRun), /*bLoop=*/true, /*delay=*/0, kRunVolume);
}

void StopSound(Ref<Container::SoundObject> sound) {
  // Null is accepted, so a caller may stop a loop that it never started.
  if (sound) SoundManager::Instance().StopSound(std::move(sound));
}

}  // namespace lyrabee::gameSki
