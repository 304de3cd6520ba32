#pragma once

#include <algorithm>
#include <vector>

#include "engine/action.h"

namespace lyrabee {

/// Actions that run together, in the order added. One leaves by itself when its owner is destroyed.
template <class... Args>
class Event {
 public:
  void Add(Action<Args...> action) {
    std::erase_if(actions_, [](const auto& held) { return !held; });
    actions_.push_back(std::move(action));
  }

  bool HasListeners() const {
    return std::ranges::any_of(actions_, [](const auto& held) { return static_cast<bool>(held); });
  }

  /// What the actions add meanwhile waits for the next call.
  void operator()(Args... args) const {
    for (const auto& action : std::vector(actions_)) action(args...);
  }

 private:
  std::vector<Action<Args...>> actions_;
};

}  // namespace lyrabee
