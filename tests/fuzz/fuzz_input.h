#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every fuzzer here shares: libFuzzer calls `LLVMFuzzerTestOneInput` with each input.

namespace lyrabee::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Splits off the first byte, which picks one of `choices`.
inline std::size_t TakeChoice(std::string_view& input, std::size_t choices) {
  if (input.empty()) return 0;
  const auto choice = static_cast<unsigned char>(input.front()) % choices;
  input.remove_prefix(1);
  return choice;
}

}  // namespace lyrabee::fuzz
