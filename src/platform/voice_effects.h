#pragma once

#include "platform/audio_clip.h"

namespace lyrabee::platform {

/// In the order of the song performance's buttons.
enum class VoiceEffect { kNormal, kYoungGirl, kUncle, kSingingRoom, kMegaphone, kFan, kHexa };
inline constexpr int kVoiceEffectCount = 7;

/// A mono copy of `voice` with the effect on it, just as long so that it stays in step with its video.
/// None for none, or when the filters are not installed. Slow: call it off the main loop.
AudioClip ApplyVoiceEffect(const AudioClip& voice, VoiceEffect effect);

}  // namespace lyrabee::platform
