#pragma once

#include <string>

namespace lyrabee::server {

/// Keeps other servers out of a data folder. The system frees it however the process ends.
class FolderLock {
 public:
  /// Makes the folder, for its owner only, if it is missing. Throws when another server holds it.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int file_;
};

}  // namespace lyrabee::server
