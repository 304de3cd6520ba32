/*
 * Gives each object a shared life flag that outlasts it, so a `Ref` can tell it is gone.
 */
#include "engine/object.h"

#include <cstdlib>

#include "base/log.h"

namespace lyrabee {

Object::Object() : life_(std::make_shared<Life>(Life::kAlive)) {}
Object::~Object() { *life_ = Life::kGone; }

void FailOnNullRef() {
  log::Error("A reference was followed that is not set, or whose target is gone");
  std::abort();
}

}  // namespace lyrabee
