#include "platform/drawing/parallel.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <memory>

namespace lyrabee::platform {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& task, Workers workers) {
  // More threads than this mostly wait for memory, and each has fonts of its own. Six painted the busy
  // frame at 1920 x 1080 a tenth to a quarter faster than four; eight were no faster than six.
  constexpr int kMaxThreads = 6;
  // Outside the pool, a painter fans a fill of more rows than a band has out to threads of Qt's own, at
  // twice the cost; so the calling thread takes tasks only when told that they are no taller than that.
  const bool caller_helps = workers == Workers::kPoolAndCaller;
  QThreadPool& pool = *QThreadPool::globalInstance();
  const auto pooled = static_cast<int>(caller_helps && count > 0 ? count - 1 : count);
  // A helping caller keeps a core of its own.
  const int threads = std::min({pooled, pool.maxThreadCount() - (caller_helps ? 1 : 0), kMaxThreads});
  // It waits for the tasks, not the threads: on a busy machine one may start only when all is done.
  struct Progress {
    std::atomic<std::size_t> next = 0;
    QSemaphore finished;
  };
  const auto progress = std::make_shared<Progress>();
  const auto work = [progress, count](const std::function<void(std::size_t)>& todo) {
    for (std::size_t index = progress->next++; index < count; index = progress->next++) {
      todo(index);
      progress->finished.release();
    }
  };
  for (int thread = 0; thread < threads; ++thread) pool.start([work, &task] { work(task); });
  if (caller_helps) work(task);
  progress->finished.acquire(static_cast<int>(count));
}

}  // namespace lyrabee::platform
