/*
 * Holds the fixed table of voices, and finds them by enum value or by exact name.
 */
#include "authoring/voice/voice.h"

#include <array>

namespace lyrabee::authoring {
namespace {

// Rows must keep the order of the Voice enum, because both lookups convert between an index and a
// Voice.
constexpr std::array<VoiceTraits, 4> kVoices{{
    {.name = "man", .female = false, .pitch = 108, .hop = 80},
    {.name = "woman", .female = true, .pitch = 188, .hop = 80},
    {.name = "girl", .female = true, .pitch = 240, .hop = 86},
    {.name = "boy", .female = false, .pitch = 200, .hop = 96},
}};

}  // namespace

const VoiceTraits& TraitsOf(Voice voice) { return kVoices.at(static_cast<std::size_t>(voice)); }

std::optional<Voice> VoiceNamed(std::string_view name) {
  for (std::size_t i = 0; i < kVoices.size(); ++i) {
    if (kVoices[i].name == name) return static_cast<Voice>(i);
  }
  return std::nullopt;
}

}  // namespace lyrabee::authoring
