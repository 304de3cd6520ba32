#include "platform/pooled_threads.h"

#include <QThreadPool>

#include <sys/resource.h>
#include <unistd.h>

namespace lyrabee::platform {
namespace {

/// Tasks start at once however many wait for the network.
constexpr int kMostThreads = 256;
/// Of work behind the frames, as the system counts it. A thread cannot take back a niceness that it has
/// given, so that work has threads of its own.
constexpr int kBehindNiceness = 10;

QThreadPool& PoolFor(Priority priority) {
  static QThreadPool* const pools = [] {
    // Never destroyed: a task may still run as the program ends, and its threads go with the process.
    auto* made = new QThreadPool[2];
    for (int i = 0; i < 2; ++i) made[i].setMaxThreadCount(kMostThreads);
    return made;
  }();
  return pools[priority == Priority::kBehind ? 1 : 0];
}

}  // namespace

void StartPooled(std::function<void()> task, Priority priority) {
  if (priority == Priority::kBehind) {
    PoolFor(priority).start([task = std::move(task)] {
      // On Linux a thread has a niceness of its own.
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBehindNiceness);
      task();
    });
  } else {
    PoolFor(priority).start(std::move(task));
  }
}

}  // namespace lyrabee::platform
