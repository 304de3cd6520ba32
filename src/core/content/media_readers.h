#pragma once

#include <string>
#include <string_view>

#include "platform/audio_clip.h"
#include "platform/image.h"

// Reading sound and picture files of the device, at once. What cannot be read is none.

namespace lyrabee::Container {

/// MP3 when the three characters after the last "." are exactly "mp3"; WAV otherwise.
platform::AudioFormat AudioFormatOf(std::string_view address);

std::string ConvertLocalPath(const std::string& filePath);

/// The clip is named after the file, without its extension.
AudioClip ReadAudio(const std::string& filePath);

/// Reads a PNG or JPEG file. Only a missing one goes unlogged.
platform::Image ReadSprite(const std::string& filePath);

}  // namespace lyrabee::Container
