#pragma once

#include <string>

#include "core/account/singleton.h"
#include "platform/audio_clip.h"

namespace lyrabee::Container {

/// Loads sound from an address, for the voice-filter lab.
class ConnectManager : public Singleton<ConnectManager> {
 public:
  /// `path` is a web address or a "file://" one. In a later frame `next` receives the clip, or none.
  void GetAudioClip(std::string path, Action<AudioClip> next);

 private:
  Routine CoGetAudioClip(std::string path, Action<AudioClip> next);
};

}  // namespace lyrabee::Container
