/*
 * Turns presses into states, and states into a look and a motion of the face. The press handlers
 * go through ChangeState, which restarts the motion clock when a press begins or ends and then
 * reports the new state. OnUpdate advances that clock until the spring is over.
 */
#include "engine/widgets/button.h"

#include "engine/time.h"

namespace lyrabee {
namespace {

constexpr Vec2 kRest{1, 1};
constexpr Vec2 kSquashed{1.04, 0.93};
constexpr Vec2 kOvershoot{1.06, 1.06};
constexpr float kSquashSeconds = 0.08F;
constexpr float kSpringSeconds = 0.2F;

}  // namespace

void Button::SetLook(Action<State> look) {
  look_ = std::move(look);
  look_(state_);
}

void Button::SetEnabled(bool enabled) {
  if (enabled == IsEnabled()) return;
  Pressable::SetEnabled(enabled);
  ChangeState(RestingState());
}

void Button::OnPress() {
  ChangeState(State::kPressed);
  Pressable::OnPress();
}

void Button::OnRelease() {
  ChangeState(RestingState());
  Pressable::OnRelease();
}

void Button::OnClick() {
  Pressable::OnClick();
  // Loops over a copy, so an action may replace or add click actions meanwhile.
  for (const Action<>& action : std::vector(on_click_)) action();
}

void Button::OnDisable() {
  // Goes first, because leaving a press restarts the clock that the next line stops.
  ChangeState(RestingState());
  if (std::exchange(motion_time_, -1) >= 0 && face_) face_->SetScale(kRest);
}

void Button::OnUpdate() {
  if (motion_time_ < 0 || !face_) return;
  motion_time_ += Time::UnscaledDelta();  // Popups that stop the game have buttons too.
  if (state_ == State::kPressed) {
    face_->SetScale(Lerp(kRest, kSquashed, Eased(Ease::kOutQuad, motion_time_ / kSquashSeconds)));
    return;
  }
  const float t = motion_time_ / kSpringSeconds;
  // Of the 0.2 seconds, 0.08 go to the overshoot and 0.12 to settling.
  face_->SetScale(t < 0.4F ? Lerp(kSquashed, kOvershoot, Eased(Ease::kOutQuad, t / 0.4F))
                           : Lerp(kOvershoot, kRest, Eased(Ease::kInOutSine, (t - 0.4F) / 0.6F)));
  if (t >= 1) motion_time_ = -1;
}

void Button::ChangeState(State state) {
  if (state == state_) return;
  if (state == State::kPressed || state_ == State::kPressed) motion_time_ = 0;
  state_ = state;
  look_(state);
}

}  // namespace lyrabee
