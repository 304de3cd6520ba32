#pragma once

#include "engine/component.h"
#include "platform/audio_clip.h"

// The activities pace themselves by their clips. They wait on game time and never for a sound's end action,
// so they stand still under a popup, end with their scene, and go on when a package lacks a clip.

namespace lyrabee {

/// The clip's length; a missing one counts as a short silence.
float ClipSeconds(const AudioClip& clip);

/// Plays the clip after `delay`, and gives the wait for its end: `co_await Say(word.acSound)`.
Wait Say(const AudioClip& clip, float delay = 0);

/// Plays a clip that nothing waits for.
void PlayEffect(const AudioClip& clip);

/// Gives a sign or a hint a voice, for a child who cannot read: plays the clip when its node is shown.
class Announcement : public Component {
 public:
  struct Setup {
    AudioClip clip;
    bool only_once = false;
  };
  explicit Announcement(Setup setup) : setup_(std::move(setup)) {}

 protected:
  void OnEnable() override;

 private:
  Setup setup_;
};

}  // namespace lyrabee
