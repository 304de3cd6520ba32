#include "games/car_race/torch.h"

namespace lyrabee::Racing {
namespace {

constexpr Vec2 kOffsetPerPixel{(4000 - kDesignSize.x) * 0.00000035F, (2000 - kDesignSize.y) * 0.000001F};
constexpr Vec2 kLeastOffset{-0.3, -0.15};
constexpr Vec2 kMostOffset{0.3, 0.3};
/// The light takes in a side bubble beyond the first offset, and lets go of the middle one beyond the second.
constexpr float kSideOffset = 0.08F;
constexpr float kFarOffset = 0.25F;

}  // namespace

void Torch::SetOffset(Vec2 offset) {
  offset_ = offset;
  // Whole pixels, or seams would show in the dark.
  light_->SetPosition({std::round(-offset.x * kDesignSize.x), std::round(-offset.y * kDesignSize.y)});
}

Vec2 Torch::Panned(Vec2 start, Vec2 way) {
  const Vec2 free = start - way * kOffsetPerPixel;
  return {std::clamp(free.x, kLeastOffset.x, kMostOffset.x),
          std::clamp(free.y, kLeastOffset.y, kMostOffset.y)};
}

bool Torch::Reaches(Vec2 offset, int bubble) {
  if (bubble == 1) return std::abs(offset.x) <= kFarOffset;
  return bubble == 0 ? offset.x > kSideOffset : offset.x < -kSideOffset;
}

void Torch::TurnTo(Vec2 place, double seconds) {
  const Vec2 from = offset_;
  const Vec2 to{-place.x / kDesignSize.x, -place.y / kDesignSize.y};
  tween::Value(*light_, 0, 1, seconds, {this, [this, from, to](float t) { SetOffset(Lerp(from, to, t)); }},
               {.ease = Ease::kOutQuad});
}

}  // namespace lyrabee::Racing
