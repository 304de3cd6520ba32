/*
 * Reads sound and picture files straight from the device and hands back an empty value for a file
 * that is missing or cannot be decoded.
 */
#include "core/content/media_readers.h"

#include "base/files.h"
#include "base/log.h"

namespace lyrabee::Container {

platform::AudioFormat AudioFormatOf(std::string_view address) {
  const std::size_t dot = address.rfind('.');
  // Case matters, and only the start of the ending is compared: "a.mp3?v=2" counts as MP3, "a.MP3"
  // as WAV.
  const bool is_mp3 = dot != std::string_view::npos && address.substr(dot).starts_with(".mp3");
  return is_mp3 ? platform::AudioFormat::kMp3 : platform::AudioFormat::kWav;
}

std::string ConvertLocalPath(const std::string& filePath) { return "file://" + filePath; }

AudioClip ReadAudio(const std::string& filePath) {
  const std::string address = ConvertLocalPath(filePath);
  log::Debug("ReadAudio : {}", address);
  auto bytes = files::Read(filePath);
  // A missing sound is only a warning, while one that is there but does not decode is logged as an
  // error below.
  if (!bytes) {
    log::Warning("Error : Cannot read {}", address);
    return {};
  }
  AudioClip clip = AudioClip::Decode(files::Stem(filePath), std::move(*bytes), AudioFormatOf(address));
  if (!clip) log::Error("DownLoad Error : {}", address);
  return clip;
}

platform::Image ReadSprite(const std::string& filePath) {
  if (!files::IsFile(filePath)) return {};
  platform::Image picture = platform::Image::Load(filePath);
  if (!picture) log::Error("[Error] ReadSprite Path : {}", filePath);
  return picture;
}

}  // namespace lyrabee::Container
