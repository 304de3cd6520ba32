/*
 * Plays clips and turns their lengths into waits, so that a routine goes on even when a clip is
 * missing.
 */
#include "activities/voice.h"

#include "core/media/sound_manager.h"

namespace lyrabee {

float ClipSeconds(const AudioClip& clip) {
  constexpr float kMissingClipSeconds = 0.5F;
  return clip ? clip.Length() : kMissingClipSeconds;
}

Wait Say(const AudioClip& clip, float delay) {
  Container::SoundManager::Instance().Play(clip, delay);
  // With a delay of 1 and no clip, the wait is 1.5 seconds.
  return Seconds(delay + ClipSeconds(clip));
}

void PlayEffect(const AudioClip& clip) { Container::SoundManager::Instance().Play(clip); }

void Announcement::OnEnable() {
  PlayEffect(setup_.clip);
  if (setup_.only_once) setup_.clip = {};
}

}  // namespace lyrabee
