/*
 * Turns hex text into a colour and back; channels are clamped to 0..1 and rounded on the way out.
 */
#include "base/color.h"

#include <charconv>

#include <fmt/core.h>

namespace lyrabee {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  // Eight digits end in the alpha byte, which is split off first: "FF000080" becomes Hex(0xFF0000,
  // 128 / 255), an alpha of about 0.5.
  return text.size() == 6 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

std::uint32_t Color::Argb() const {
  const auto byte = [](float channel) {
    return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255));
  };
  return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

std::string Color::ToHex() const { return fmt::format("{:06X}", Argb() & 0xFFFFFF); }

}  // namespace lyrabee
