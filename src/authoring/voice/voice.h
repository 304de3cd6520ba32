#pragma once

#include <optional>
#include <string_view>

namespace lyrabee::authoring {

/// The man is the clearest and teaches; the others praise, sing and play parts.
enum class Voice { kMan, kWoman, kGirl, kBoy };

/// How a voice is made from one of the synthesiser's two speakers.
struct VoiceTraits {
  std::string_view name;
  bool female;
  float pitch;  ///< the middle of its speaking range, in hertz
  int hop;      ///< samples a frame: more than 80 raises the formants, as a shorter throat does
};

const VoiceTraits& TraitsOf(Voice voice);
std::optional<Voice> VoiceNamed(std::string_view name);

}  // namespace lyrabee::authoring
