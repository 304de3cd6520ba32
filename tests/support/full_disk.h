#pragma once

#include <sys/resource.h>

#include <csignal>

namespace lyrabee::test {

/// While it lives no file of this process can grow beyond `room` bytes, so that writes fail midway as they do
/// on a full disk.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 4) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit tight = {room, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*handler_)(int);
  rlimit usual_{};
};

}  // namespace lyrabee::test
