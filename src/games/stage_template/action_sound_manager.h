#pragma once

#include <vector>

#include "engine/component.h"
#include "platform/audio_clip.h"

namespace lyrabee {

/// A stage's bank of sounds, which its panels play by name. A name that is not in it is silent.
class ActionSoundManager : public Component {
 public:
  explicit ActionSoundManager(std::vector<AudioClip> sounds) : Sounds(std::move(sounds)) {}

  AudioClip SearchAudio(std::string_view audioName) const;
  /// `callback` runs when the clip has ended, and never for an unknown name.
  void PlaySound(std::string_view audioName, Action<> callback = {}) const;

 private:
  std::vector<AudioClip> Sounds;
};

}  // namespace lyrabee
