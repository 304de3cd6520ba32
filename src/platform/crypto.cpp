/*
 * Wraps libsodium for keyed digests, Base64, random bytes and the comparison of secrets, with
 * binary data passed as strings.
 */
#include "platform/crypto.h"

#include <sodium.h>

#include <cstdlib>

namespace lyrabee::platform {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

const unsigned char* Bytes(std::string_view text) {
  // An empty view may hold a null pointer, so it is swapped for a valid one.
  return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string HmacSha256(std::string_view key, std::string_view message) {
  // The call in steps takes a key of any length; libsodium's single call expects exactly 32 bytes.
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
  crypto_auth_hmacsha256_update(&state, Bytes(message), message.size());
  std::string digest(crypto_auth_hmacsha256_BYTES, '\0');
  crypto_auth_hmacsha256_final(&state, WritableBytes(digest));
  return digest;
}

std::string EncodeBase64(std::string_view bytes) {
  // The length includes a terminator: 3 bytes need 4 characters and a null, so 5.
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kBase64);
  text.pop_back();  // The terminator.
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.empty()) return std::string();
  // Decoding never lengthens a text, so its own size is room enough until the real length is
  // known.
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  if (sodium_base642bin(WritableBytes(bytes), bytes.size(), text.data(), text.size(), nullptr, &length,
                        nullptr, kBase64) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::string RandomBytes(std::size_t count) {
  if (sodium_init() < 0) std::abort();  // Going on would mean guessable keys.
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // Sizes must match first, since sodium_memcmp reads the same count from both.
  return a.size() == b.size() && sodium_memcmp(Bytes(a), Bytes(b), a.size()) == 0;
}

}  // namespace lyrabee::platform
