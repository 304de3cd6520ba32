#pragma once

namespace lyrabee::platform {

/// A missing sound device makes OpenAL and ALSA print nine lines between them, and we say it in one. Call
/// this before opening a device. Setting ALSOFT_LOGLEVEL keeps their lines.
void SilenceOpenAl();

}  // namespace lyrabee::platform
