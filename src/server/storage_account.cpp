#include "server/storage_account.h"

#include <stdexcept>

#include "base/files.h"
#include "base/text.h"
#include "platform/crypto.h"

namespace lyrabee::server {
namespace {

constexpr std::size_t kKeyBytes = 64;

}  // namespace

std::string KeptStorageKey(const std::string& folder) {
  const std::string path = folder + "/storage.key";
  std::string key = text::Trim(files::Read(path).value_or(""));
  if (IsStorageKey(key)) return key;

  // Nothing is encrypted with it, so a damaged key can simply be replaced.
  key = platform::EncodeBase64(platform::RandomBytes(kKeyBytes));
  if (!files::Write(path, key, files::Durability::kCached, files::Access::kOwnerOnly)) {
    throw std::runtime_error("cannot write " + path);
  }
  return key;
}

bool IsStorageKey(const std::string& text) { return !text.empty() && platform::DecodeBase64(text); }

}  // namespace lyrabee::server
