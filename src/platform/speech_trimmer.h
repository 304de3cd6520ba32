#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lyrabee::platform {

/// Readies a mono recording for the recogniser: cuts its quiet ends and long pauses down to a short margin
/// and brings it to a standard level. The recogniser judges every sound against the recording's average,
/// which seconds of silence would spoil. A quiet margin goes before and after, for a voice that starts or
/// ends right at the recording's edge is heard badly, and the hum of a quiet room under it all. Empty when
/// nothing stands out from the background.
std::vector<std::int16_t> TrimToSpeech(std::span<const float> samples, int frequency);

}  // namespace lyrabee::platform
