#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lyrabee::authoring {

/// Speech sounds by their lower-case ARPAbet names: {"k", "ae", "t"}.
using Phones = std::vector<std::string>;

bool IsPhone(std::string_view name);
bool IsVowel(std::string_view phone);
bool IsVoiceless(std::string_view phone);

/// Whether it is a hiss with the voice under it: "vvv", "zzz".
bool IsBuzz(std::string_view phone);

/// Whether the consonant can be drawn out, as in "sss" and "mmm".
bool CanBeHeld(std::string_view phone);

}  // namespace lyrabee::authoring
