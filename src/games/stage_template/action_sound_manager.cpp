/*
 * Finds a clip by exact name, the first match winning, and plays it through the shared sound
 * manager. A failed search gives an empty clip, which tests false, so nothing plays and the
 * callback is dropped.
 */
#include "games/stage_template/action_sound_manager.h"

#include "core/media/sound_manager.h"

namespace lyrabee {

AudioClip ActionSoundManager::SearchAudio(std::string_view audioName) const {
  for (const AudioClip& clip : Sounds) {
    if (clip.Name() == audioName) return clip;
  }
  return {};
}

void ActionSoundManager::PlaySound(std::string_view audioName, Action<> callback) const {
  if (const AudioClip clip = SearchAudio(audioName)) {
    Container::SoundManager::Instance().Play(clip, std::move(callback));
  }
}

}  // namespace lyrabee
