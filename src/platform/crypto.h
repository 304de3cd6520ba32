#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keys, digests and data are strings of bytes.
namespace lyrabee::platform {

std::string HmacSha256(std::string_view key, std::string_view message);

std::string EncodeBase64(std::string_view bytes);
/// Nothing for a text that is not padded Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// From the system's source of secrets; no seed repeats them.
std::string RandomBytes(std::size_t count);

/// Compares in a time that does not give away where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace lyrabee::platform
