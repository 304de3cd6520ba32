#pragma once

#include <cstddef>
#include <functional>

namespace lyrabee::platform {

/// Who works on the tasks of `InParallel`.
enum class Workers {
  /// Only the pool's threads: for painting of any size, whose fills Qt would fan out to threads of its own
  /// if they were made on the calling thread.
  kPool,
  /// The calling thread too, which would otherwise only wait: for painting in bands, whose fills Qt leaves
  /// on the thread that makes them.
  kPoolAndCaller,
};

/// Calls `task` with each number below `count`, on several threads, and waits for all.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& task,
                Workers workers = Workers::kPool);

}  // namespace lyrabee::platform
