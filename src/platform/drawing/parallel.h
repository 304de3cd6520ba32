#pragma once

#include <cstddef>
#include <functional>

namespace lyrabee::platform {

/// Calls `task` with each number below `count`, on several threads, and waits for all.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& task);

/// Lets the calling thread give way to the others: `niceness` from 1 to 19, as the system counts it.
void RunBehind(int niceness);

}  // namespace lyrabee::platform
