/*
 * Turns a pointer position or a set value into a share from 0 to 1, and places thumb and fill by
 * it.
 */
#include "engine/widgets/slider.h"

#include "engine/input.h"

namespace lyrabee {

Slider::Slider(Setup setup) : setup_(std::move(setup)) {
  if (setup_.fill)
    full_fill_ = Rect::Around(setup_.fill->GetNode().Position(), setup_.fill->GetNode().Size());
}

void Slider::SetValue(float value) {
  // On a track without width, FollowPointer can divide 0 by 0, which gives NaN.
  value_ = std::isnan(value) ? 0 : Clamp01(value);
  if (setup_.thumb) setup_.thumb->SetX(GetNode().LocalRect().x + GetNode().Size().x * value_);
  if (!setup_.fill) return;
  if (setup_.fill_min_width == 0) {
    setup_.fill->SetFillAmount(value_);
    return;
  }
  const float width = Lerp(setup_.fill_min_width, full_fill_.width, value_);
  setup_.fill->SetEnabled(value_ > 0);
  setup_.fill->GetNode().SetSize({width, full_fill_.height});
  // Adding half the width keeps the left edge at full_fill_.x while the width changes.
  setup_.fill->GetNode().SetX(full_fill_.x + width / 2);
}

void Slider::OnPress() {
  Pressable::OnPress();
  FollowPointer();
}

void Slider::FollowPointer() {
  const Rect track = GetNode().LocalRect();
  SetValue((GetNode().FromWorld(Input::Pointer()).x - track.x) / track.width);
  on_change(value_);
}

}  // namespace lyrabee
