/*
 * Calls the hooks of listed components, each of which stores its own slot for direct removal.
 * Removal leaves a null so that a run in progress keeps its indexes; `Compact` closes the gaps
 * later.
 */
#include "engine/update_list.h"

namespace lyrabee {

void UpdateList::Add(Component& component) {
  component.update_slot_ = static_cast<int>(components_.size());
  components_.push_back(&component);
  has_unstarted_ |= !component.started_;
}

void UpdateList::Remove(Component& component) {
  components_[std::exchange(component.update_slot_, -1)] = nullptr;
  has_gaps_ = true;
}

void UpdateList::RunStarts() {
  if (!has_unstarted_) return;
  // By index, and to the growing end: a start may show further components.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i];
    // Marked as started before the call, so `OnStart` runs once even if the component is removed
    // and added again inside it.
    if (component && component->IsAlive() && !std::exchange(component->started_, true)) component->OnStart();
  }
  has_unstarted_ = false;
}

void UpdateList::Run(void (Component::*hook)()) {
  // Components added during the run lie beyond this count and wait for the next one.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    Component* component = components_[i];
    if (component && component->started_ && component->IsAlive()) (component->*hook)();
  }
}

void UpdateList::Compact() {
  if (!std::exchange(has_gaps_, false)) return;
  std::erase(components_, nullptr);
  // `Remove` relies on these slots, so they must match the closed-up list.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->update_slot_ = static_cast<int>(i);
}

}  // namespace lyrabee
