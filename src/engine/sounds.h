#pragma once

#include <string_view>

#include "platform/audio_clip.h"

namespace lyrabee {

/// One of the app's own sounds, by its recipe's folder and name: `Sound("games/train/whistle")`. The clip is
/// named after the last part, and is the same clip each time. A missing one is logged once, and is none.
AudioClip Sound(std::string_view name);

}  // namespace lyrabee
