#pragma once

#include <cstddef>
#include <string_view>

namespace lyrabee {

/// Names a text of the language table. In code it is always written `"popup_wifi"_key`, whole: that is how
/// the tests find a key that has no text.
struct TextKey {
  constexpr TextKey() = default;
  /// For a key that is known only at run time, which no test can check. It does not own `name`.
  constexpr explicit TextKey(std::string_view name) : name(name) {}

  std::string_view name;
};

constexpr TextKey operator""_key(const char* name, std::size_t length) { return TextKey({name, length}); }

}  // namespace lyrabee
