#pragma once

#include <string>

namespace lyrabee::server {

/// A salted, slow hash (Argon2id) that carries its own parameters.
std::string HashPassword(const std::string& password);

/// False for an empty hash, which is what an account without a password has.
bool PasswordMatches(const std::string& hash, const std::string& password);

/// A digest to look up by. Device ids and provider keys sign an account in, so only this is stored of them.
std::string LookupHash(const std::string& secret);

std::string NewSessionId();

}  // namespace lyrabee::server
