#include "platform/drawing/parallel.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace lyrabee::platform {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& task) {
  // More threads than this mostly wait for memory, and each has fonts and a heap of its own.
  constexpr int kMaxThreads = 4;
  // Only inside Qt's own pool does a painter not fan each fill out to more threads, at twice the cost;
  // for the same reason the calling thread does none of the work.
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int threads = std::min({static_cast<int>(count), pool.maxThreadCount(), kMaxThreads});
  // It waits for the tasks, not the threads: on a busy machine one may start only when all is done.
  struct Progress {
    std::atomic<std::size_t> next = 0;
    QSemaphore finished;
  };
  const auto progress = std::make_shared<Progress>();
  for (int thread = 0; thread < threads; ++thread) {
    pool.start([progress, count, &task] {
      for (std::size_t index = progress->next++; index < count; index = progress->next++) {
        task(index);
        progress->finished.release();
      }
    });
  }
  progress->finished.acquire(static_cast<int>(count));
}

void RunBehind(int niceness) {
  // On Linux a thread has a niceness of its own.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness);
}
}  // namespace lyrabee::platform
