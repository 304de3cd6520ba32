/*
 * Turns secrets into forms to store or to hand out: passwords become slow salted hashes through
 * libsodium, while device ids and provider keys become a digest that tables can be searched by.
 */
#include "server/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

#include "platform/crypto.h"

namespace lyrabee::server {
namespace {

// A multiple of three, so the Base64 text is 32 characters with no padding.
constexpr std::size_t kSessionIdBytes = 24;

}  // namespace

std::string HashPassword(const std::string& password) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (sodium_init() < 0 ||
      crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("cannot hash a password");
  }
  return hash.data();
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
  return !hash.empty() && sodium_init() >= 0 &&
         crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// It has no salt: the same secret must give the same digest, or the equality lookups at sign-in
// would find nothing.
std::string LookupHash(const std::string& secret) {
  return platform::EncodeBase64(platform::HmacSha256("lookup", secret));
}

std::string NewSessionId() { return platform::EncodeBase64(platform::RandomBytes(kSessionIdBytes)); }

}  // namespace lyrabee::server
