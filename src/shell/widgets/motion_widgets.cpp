/*
 * Animates nodes through independent components, which work from an update hook or, for the
 * drifting one, from a routine. The frame animation gathers unscaled time and turns it into steps
 * within its window. The others work out a new place or scale from stored starting values, elapsed
 * time, device rotation or the distance to a centre.
 */
#include "shell/widgets/motion_widgets.h"

#include "engine/animation/pacing.h"
#include "engine/app.h"
#include "engine/time.h"
#include "engine/widgets/picture.h"
#include "platform/machine.h"

namespace lyrabee {

UISpriteAniMaxFrame::UISpriteAniMaxFrame(Setup setup)
    : FrameAnimation({.prefix = setup.NamePrefix}),
      window_(std::move(setup)),
      frameIndex(window_.StartIndex) {}

void UISpriteAniMaxFrame::Play(Action<> onFinish) {
  OnFinish = std::move(onFinish);
  active_ = true;
}

void UISpriteAniMaxFrame::Stop() {
  active_ = false;
  OnFinish = {};
}

void UISpriteAniMaxFrame::OnUpdate() {
  if (!active_) return;
  const int before_window = window_.StartIndex - 1;
  // Parks the index one before the window, so that the next step enters it. With a start of 1 and
  // a maximum of 10, index 9 goes back to 0 and the next drawing is 1.
  if (frameIndex < before_window || frameIndex + 1 >= window_.MaxFrame) frameIndex = before_window;
  if (FrameCount() >= 2 && window_.FrameRate > 0) {
    const float frame_seconds = 1.0F / static_cast<float>(window_.FrameRate);
    elapsed_ += Time::UnscaledDelta();
    // Time left over counts towards the next step. At 8 frames a second, 0.3 seconds give two
    // steps and leave 0.05.
    while (elapsed_ > frame_seconds) {
      elapsed_ -= frame_seconds;
      Advance();
    }
  }
  if (!active_) OnFinish.RunOnce();
}

void UISpriteAniMaxFrame::Advance() {
  if (++frameIndex >= FrameCount()) {
    frameIndex = 0;
    active_ = window_.IsLoop;
  }
  if (frameIndex < window_.StartIndex - 1 || frameIndex >= window_.MaxFrame) frameIndex = window_.StartIndex;
  if (!active_) return;
  ShowFrame(frameIndex);
  if (auto* picture = GetNode().Get<Picture>(); picture && window_.PixelSnap) picture->SetSizeFromArt();
}

void motionControlScript::resetBegining(std::string_view type) const {
  for (const Ref<FrameAnimation>& motion : motions) {
    if (motion->GetNode().Name() == type) motion->ResetToBeginning();
  }
}

Routine MoveCloude::CoMove() {
  constexpr float kSpeed = 10;
  constexpr float kTurnSeconds = 10;
  while (true) {
    if (timer_ > kTurnSeconds) {
      isRight = !isRight;
      timer_ = 0;
    }
    Node& node = GetNode();
    if (!startX_) startX_ = node.X();
    travelled_ += Time::Delta() * (isRight ? kSpeed : -kSpeed);
    const Vec2 start{*startX_, node.Y()};
    // Working from the start and the whole distance keeps rounding from adding up, and frames
    // without a step lose no motion.
    if (IsIdleStepFrame()) node.SetX(WholePixelsAway(node, start, start + Vec2{travelled_, 0}).x);
    timer_ += Time::Delta();
    co_await NextFrame();
  }
}

void GyroscopeMoveObject::OnUpdate() {
  constexpr float kSharePerFrame = 0.02F;
  const Vec2 rate = App::Machine().device.rotation_rate;
  const Vec2 candidate = GetNode().Position() + Vec2{rate.y, rate.x} * radius * kSharePerFrame;
  // A step that would leave the circle is dropped whole, not shortened to its edge.
  if (Distance(candidate, oriPos) <= radius) GetNode().SetPosition(candidate);
}

void UICenterOnScale::OnFixedUpdate() {
  const Vec2 centre = setup_.trCenter->WorldPosition();
  for (Node* child : GetNode().Children()) {
    // Halfway to `Distence` the share is 0.5, which with a `Min_Scale` of 0.8 gives a scale of
    // 0.9.
    const float share = Distance(centre, child->WorldPosition()) / (setup_.Distence * kWorldUnit);
    child->SetScale(Lerp(1, setup_.Min_Scale, Clamp01(share)));
  }
}

}  // namespace lyrabee
