#pragma once

#include "engine/action.h"
#include "engine/routine.h"

namespace lyrabee {

/// Runs `work` on another thread, then `done` at the start of a later frame. `work` must own all it touches.
void RunInBackground(std::function<void()> work, Action<> done);

/// The same for a routine: `co_await InBackground(...)`. The work runs to its end even if the routine is
/// stopped, so results travel in a `shared_ptr`, never in a reference to a local.
Wait InBackground(std::function<void()> work);

}  // namespace lyrabee
