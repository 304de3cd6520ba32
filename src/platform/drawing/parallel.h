#pragma once

#include <cstddef>
#include <functional>

namespace lyrabee::platform {

/// Calls `task` with each number below `count`, on several threads, and waits for all.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& task);

}  // namespace lyrabee::platform
