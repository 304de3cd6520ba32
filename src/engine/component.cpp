/*
 * Moves a component between running and resting, and starts and stops its routines. `Refresh`
 * compares whether it holds an update slot with whether it should run, and acts only on a
 * difference. `Wake` has to come first, since a component that has not woken is not enabled.
 */
#include "engine/component.h"

#include "engine/app.h"
#include "engine/node.h"
#include "engine/routine_scheduler.h"
#include "engine/update_list.h"

namespace lyrabee {

void Component::SetActive(bool active) { node_->SetActive(active); }
bool Component::IsShown() const { return node_->IsShown(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before it is on a node, only the flag is kept.
  if (node_) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  if (!IsShown() || !IsAlive()) return {};
  has_routines_ = true;
  return App::Local<RoutineScheduler>().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { App::Local<RoutineScheduler>().Stop(*this, name); }

void Component::StopAllRoutines() {
  if (std::exchange(has_routines_, false)) StopRoutine({});
}

void Component::Wake() {
  if (woken_ || !IsShown() || !IsAlive()) return;
  // Set before the call, so that a `Wake` from within `OnWake` does nothing.
  woken_ = true;
  OnWake();
}

void Component::Refresh() {
  const bool running = update_slot_ >= 0;
  if (running == (woken_ && enabled_ && IsShown())) return;
  if (running) {
    App::Local<UpdateList>().Remove(*this);
    OnDisable();
  } else if (IsAlive()) {
    App::Local<UpdateList>().Add(*this);
    OnEnable();
  }
}

}  // namespace lyrabee
