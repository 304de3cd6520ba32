/*
 * Turns sizes in units into scale factors and plays them on two tweeners, which the first `Play`
 * creates and later ones rewind.
 */
#include "games/underwater/tween_sprite_size.h"

namespace lyrabee::UnderWater {

void TweenSpriteSize::OnStart() {
  if (setup_.OnStartPlay) Play();
}

void TweenSpriteSize::Play() {
  if (!tw) {
    const Vec2 drawn = GetNode().Size();
    const Vec2 from(setup_.From_Width, setup_.From_Height);
    const Vec2 to(setup_.To_Width, setup_.To_Height);
    // The factor is the wanted size over the drawn one: 160 down to 80 on a picture of 80 runs
    // from 2 to 1. The node therefore needs a size above zero.
    tw = AddTweener(Property::kScaleX, from.x / drawn.x, to.x / drawn.x, setup_.Width_Curve);
    th = AddTweener(Property::kScaleY, from.y / drawn.y, to.y / drawn.y, setup_.Height_Curve);
  }
  for (const auto& tweener : {tw, th}) {
    tweener->ResetToBeginning();
    tweener->PlayForward();
  }
}

Tweener& TweenSpriteSize::AddTweener(Property scale, float from, float to, Ease curve) const {
  return GetNode().Attach<Tweener>(
      {.property = scale, .from = from, .to = to, .seconds = setup_.Duration, .ease = curve});
}

}  // namespace lyrabee::UnderWater
