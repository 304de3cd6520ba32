/*
 * Keeps generated files under names derived from their sources, so that an unchanged source finds
 * its file again. Cached first tries without a lock; on a miss it locks the folder, looks again,
 * makes the file and clears out old ones.
 */
#include "authoring/cache.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>

#include "authoring/faults.h"
#include "base/files.h"

namespace lyrabee::authoring {

/// A digest of this folder's code, which the build writes.
extern const std::string_view kCodeDigest;

namespace {

namespace fs = std::filesystem;

std::string Fingerprint(std::string_view sources) {
  std::array<unsigned char, crypto_generichash_BYTES_MIN> digest{};
  // With the code's digest in front, a changed program gets new names even for the same sources.
  const std::string all = std::string(kCodeDigest).append(sources);
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(all.data()),
                     all.size(), nullptr, 0);
  std::string hex;
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

/// The system lets go of it when its process ends, however that happens.
class FolderLock {
 public:
  // Closed on exec, so a program started meanwhile cannot inherit the handle and prolong the lock.
  explicit FolderLock(const std::string& folder) : handle_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    flock(handle_, LOCK_EX);
  }
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() { close(handle_); }

 private:
  int handle_;
};

void ClearUnused(const std::string& folder) {
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::days(1);
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.last_write_time(ignored) < long_ago) fs::remove(entry, ignored);
  }
}

}  // namespace

std::string Cached(const std::string& folder, std::string_view sources, std::string_view extension,
                   const std::function<std::string()>& make) {
  std::string path = fmt::format("{}/{}{}", folder, Fingerprint(sources), extension);
  std::error_code missing;
  // Touching the file tells whether it exists and also marks it as used, which spares it from
  // ClearUnused.
  fs::last_write_time(path, fs::file_time_type::clock::now(), missing);
  if (!missing) return path;

  files::MakeFolders(folder);
  const FolderLock lock(folder);
  // Another process may have made the file while this one waited for the lock.
  if (!files::IsFile(path)) {
    WriteOrThrow(path, make());
    ClearUnused(folder);
  }
  return path;
}

}  // namespace lyrabee::authoring
