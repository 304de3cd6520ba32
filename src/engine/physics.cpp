/*
 * Moves sliding bodies and compares triggers pair by pair on fixed steps. Triggers list themselves
 * while enabled, and each remembers what it touched, so that the next step can tell entering from
 * staying and leaving.
 */
#include "engine/physics.h"

#include "engine/app.h"
#include "engine/time.h"

namespace lyrabee {

void SlidingBody::OnFixedUpdate() {
  velocity_ += std::exchange(force_, {}) / setup_.mass * Time::kFixedSeconds;
  // Dividing, rather than subtracting, keeps a large drag from turning the velocity round: where
  // drag times step is 1, the speed halves.
  velocity_ = velocity_ / (1 + setup_.drag * Time::kFixedSeconds);
  if (velocity_ == Vec2{}) return;
  GetNode().SetWorldPosition(GetNode().WorldPosition() + velocity_ * kWorldUnit * Time::kFixedSeconds);
}

Rect BoxTrigger::WorldBox() const {
  return GetNode().WorldTransform().Bounds(setup.box.Empty() ? GetNode().LocalRect() : setup.box);
}

void BoxTrigger::OnEnable() { App::Local<Physics>().triggers_.push_back(this); }

void BoxTrigger::OnDisable() {
  std::erase(App::Local<Physics>().triggers_, this);
  touching_.clear();
}

void BoxTrigger::Report(const std::vector<BoxTrigger*>& all) {
  const std::vector<Ref<BoxTrigger>> before = std::exchange(touching_, {});
  for (BoxTrigger* other : all) {
    // Asked again for each pair, because an earlier action may have hidden or destroyed either
    // box.
    if (other == this || !IsInPlay() || !other->IsInPlay()) continue;
    const bool touched = std::find(before.begin(), before.end(), Ref(other)) != before.end();
    if (WorldBox().Overlaps(other->WorldBox())) {
      touching_.emplace_back(other);
      (touched ? setup.on_stay : setup.on_enter)(other->GetNode());
    } else if (touched) {
      setup.on_leave(other->GetNode());
    }
  }
}

void Physics::Step() {
  const std::vector<BoxTrigger*> triggers = triggers_;  // A report may show and hide them.
  for (BoxTrigger* trigger : triggers) {
    const BoxTrigger::Setup& setup = trigger->setup;
    if (setup.on_enter || setup.on_stay || setup.on_leave) trigger->Report(triggers);
  }
}

}  // namespace lyrabee
