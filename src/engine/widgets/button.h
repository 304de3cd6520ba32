#pragma once

#include "engine/pressable.h"

namespace lyrabee {

/// Runs its actions when it is clicked. A disabled one (`SetEnabled(false)`) lets presses through.
class Button : public Pressable {
 public:
  enum class State { kNormal, kPressed, kDisabled };

  struct Setup {
    Action<> on_click;
  };
  Button() = default;
  explicit Button(Setup setup) { SetOnClick(std::move(setup.on_click)); }

  /// Replaces all click actions.
  void SetOnClick(Action<> action) { on_click_ = {std::move(action)}; }
  void AddOnClick(Action<> action) { on_click_.push_back(std::move(action)); }

  /// The node that squashes under the finger and springs back. Nothing else should scale it.
  void SetFace(Node& face) { face_ = face; }
  /// `look` is told the state now, and at every change.
  void SetLook(Action<State> look);

  void SetEnabled(bool enabled) override;

 protected:
  void OnPress() override;
  void OnRelease() override;
  void OnPressTakenOver() override { ChangeState(RestingState()); }
  void OnClick() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  State RestingState() const { return IsEnabled() ? State::kNormal : State::kDisabled; }
  void ChangeState(State state);

  std::vector<Action<>> on_click_;
  Action<State> look_;
  Ref<Node> face_;
  State state_ = State::kNormal;
  /// Since the face began to squash or to spring back; negative while it rests.
  float motion_time_ = -1;
};

}  // namespace lyrabee
