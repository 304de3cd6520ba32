#pragma once

#include <span>

namespace lyrabee::platform {

/// The pitch of a voice in a mono recording, in Hz: the middle one of its loud voiced stretches. 0 when none
/// of it is voiced (silence, noise, whispering).
float VoicePitch(std::span<const float> samples, int frequency);

}  // namespace lyrabee::platform
