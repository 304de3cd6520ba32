// Recordings and sounds are read as WAV unless their name says otherwise, so any file may arrive here.

#include <array>

#include "fuzz/fuzz_input.h"
#include "platform/audio_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using lyrabee::platform::AudioClip;
  const AudioClip clip = AudioClip::Decode("fuzz", std::string(lyrabee::fuzz::AsText(data, size)),
                                           lyrabee::platform::AudioFormat::kWav);
  if (!clip) return 0;
  // A clip gives exactly the samples that it claims, however broken the file behind it.
  const auto reader = clip.OpenReader();
  std::array<float, 4096> samples{};
  std::int64_t values = 0;
  for (std::size_t got = 0; (got = reader->Read(samples)) > 0;) values += static_cast<std::int64_t>(got);
  if (values != clip.SampleCount() * clip.Channels()) __builtin_trap();
  reader->Seek(clip.SampleCount() / 2);
  (void)reader->Read(samples);
  return 0;
}
