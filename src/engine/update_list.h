#pragma once

#include <vector>

#include "engine/component.h"

namespace lyrabee {

/// The components that are enabled and shown, in the order in which they became so.
class UpdateList {
 public:
  void Add(Component& component);
  void Remove(Component& component);

  void RunStarts();
  void RunFixedUpdates() { Run(&Component::OnFixedUpdate); }
  void RunUpdates() { Run(&Component::OnUpdate); }
  void RunLateUpdates() { Run(&Component::OnLateUpdate); }
  /// Closes the gaps that `Remove` left. Only between runs.
  void Compact();

 private:
  void Run(void (Component::*hook)());

  std::vector<Component*> components_;
  bool has_gaps_ = false;
  bool has_unstarted_ = false;
};

}  // namespace lyrabee
