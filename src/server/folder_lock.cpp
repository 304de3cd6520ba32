#include "server/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "base/files.h"

namespace lyrabee::server {
namespace {

// The server of an app that was killed a moment ago may still be on its way out.
constexpr int kAttempts = 25;
constexpr std::chrono::milliseconds kBetweenAttempts{20};

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  if (!files::IsFolder(folder) && files::MakeFolders(folder)) chmod(folder.c_str(), S_IRWXU);
  file_ = open((folder + "/server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file_ < 0) throw std::system_error(errno, std::generic_category(), "cannot use the folder " + folder);

  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    std::this_thread::sleep_for(kBetweenAttempts);
  }
  close(file_);
  throw std::runtime_error("another Lyrabee is already running on " + folder + "; close it first");
}

FolderLock::~FolderLock() { close(file_); }

}  // namespace lyrabee::server
