/*
 * Hands work to the machine's queue, directly or as a wait that ends once the completion callback
 * has set a flag.
 */
#include "engine/background.h"

#include "engine/app.h"
#include "platform/machine.h"

namespace lyrabee {

void RunInBackground(std::function<void()> work, Action<> done) {
  App::Machine().work.Submit(std::move(work), std::move(done));
}

Wait InBackground(std::function<void()> work) {
  // Shared with the callback, which may outlive a stopped routine.
  const auto finished = std::make_shared<bool>(false);
  App::Machine().work.Submit(std::move(work), [finished] { *finished = true; });
  return Until([finished] { return *finished; });
}

}  // namespace lyrabee
