#pragma once

#include <string>

namespace lyrabee::server {

/// The name and the shared key by which the blob store knows who may upload.
struct StorageAccount {
  std::string name = "localstore";
  std::string key;  ///< Base64
};

/// The key in "storage.key" of `folder`, made on first use and readable by its owner only. Throws when it
/// cannot be kept.
std::string KeptStorageKey(const std::string& folder);

bool IsStorageKey(const std::string& text);

}  // namespace lyrabee::server
