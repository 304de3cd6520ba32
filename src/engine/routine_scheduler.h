#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace lyrabee {

struct RoutineState {
  Routine routine;
  Ref<const Component> owner;
  std::string name;
  bool ended = false;

  /// The innermost of the nested routines: the one that waits.
  std::coroutine_handle<> waiting;
  Wait wait;
  std::int64_t wait_frame = 0;
  double due_time = 0;
};

/// Resumes the routines of all components, in the order in which they were started.
class RoutineScheduler {
 public:
  RoutineHandle Start(const Component& owner, std::string name, Routine routine);
  /// An empty name stops all routines of `owner`.
  void Stop(const Component& owner, std::string_view name);

  void ResumeDue();
  void ResumeAtEndOfFrame();
  /// Frees what has ended. Never while a routine runs, since one that was stopped goes on to its next wait.
  void Sweep();

 private:
  static void Resume(RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace lyrabee
