#pragma once

#include <functional>
#include <vector>

namespace lyrabee::authoring {

using Jobs = std::vector<std::function<void()>>;

/// Runs the jobs on all cores, starting them in order. Throws what the first failing job threw.
void RunAll(const Jobs& jobs);

}  // namespace lyrabee::authoring
