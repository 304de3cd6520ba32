#pragma once

#include <string>
#include <vector>

#include "platform/audio_clip.h"

namespace lyrabee::Container {

/// Plays one of the voices, and returns what to show with it: "Try again!" for the clip "Try again_W".
std::string SayTryAgain(const std::vector<AudioClip>& voices);

}  // namespace lyrabee::Container
