/*
 * Spreads three floes over the thirds of a panel, keeps them drifting there, and scrolls a
 * repeating ground picture. Scatter puts the panel back and places the floes, Glide carries the
 * panel in, and MoveBTN shifts the floes on it frame by frame. Placing and drifting both take
 * their ranges from Lane, so with the margins of Apart a floe starts inside the range that the
 * drift holds it to.
 */
#include "games/ice_island/floes.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/time.h"

namespace lyrabee::IceLand {
namespace {

/// In heights of the picture a second.
constexpr float kScrollRate = 0.4F;

/// The sea is far away, so a unit of drift is smaller than `kWorldUnit`, and a small hand can keep up.
constexpr float kSeaUnit = 200;
/// By floe: units a second, and seconds between two reversals.
constexpr std::array<float, kFloeCount> kSpeeds = {0.2F, 0.4F, 0.6F};
// Times kSeaUnit, the speeds are 40, 80 and 120 units a second, so between two timed reversals a
// floe covers at most about 120, 200 or 240 units on an axis.
constexpr std::array<float, kFloeCount> kTimings = {3, 2.5F, 2};

std::array<int, kFloeCount> DrawDirections() {
  std::array<int, kFloeCount> directions{};
  // Any draw but 1 becomes -1, since a 0 would leave the floe without motion on this axis.
  for (int& direction : directions) direction = Random::Range(-1, 2) == 1 ? 1 : -1;
  // When all agree, one is turned: {1, 1, 1} may become {1, -1, 1}.
  if (std::ranges::count(directions, directions[0]) == kFloeCount) {
    directions[Random::Range(0, kFloeCount)] *= -1;
  }
  return directions;
}

float Bounce(float place, float min, float max, int& direction) {
  // The clamp below puts an overshoot back on the edge: 105 with a max of 100 gives 100 and a
  // turned direction, so the next step leads inwards.
  if (place <= min || place >= max) direction = -direction;
  return std::clamp(place, min, max);
}

}  // namespace

void Floes::Show(bool shown) const {
  for (const auto& floe : wordBTNs) floe->SetActive(shown);
}

void Floes::Scatter(const std::array<Margin, kFloeCount>& margins) const {
  // A glide still under way would go on moving the panel after it has been put back.
  tween::Cancel(*btnPanel);
  btnPanel->SetPosition(btnPanelInitSetPoint->Position());

  const int bottom = static_cast<int>(initUnderLeftPoint->Y());
  const int top = static_cast<int>(initUpRightPoint->Y());
  for (int i = 0; i < kFloeCount; ++i) {
    const auto [from, to] = Lane(i, margins[i]);
    const int x = Random::Range(from, to);
    wordBTNs[i]->SetPosition({x, Random::Range(bottom, top)});
  }
}

std::array<Floes::Margin, kFloeCount> Floes::Apart() const {
  std::array<Margin, kFloeCount> margins{};
  for (int i = 0; i < kFloeCount; ++i) {
    const int half = static_cast<int>(wordBTNs[i]->Size().x / 2);
    margins[i] = {half, half};
  }
  return margins;
}

std::pair<int, int> Floes::Lane(int floe, Margin margin) const {
  const int left = static_cast<int>(initUnderLeftPoint->X());
  const int right = static_cast<int>(initUpRightPoint->X());
  const int third = (right - left) / kFloeCount;
  // The middle third takes what the whole-number division drops. From -760 to 760 a third is 506,
  // so the lanes are -760 to -254, 254 to 760, and -254 to 254.
  const std::array starts = {left, right - third, left + third};
  const std::array ends = {left + third, right, right - third};
  return {starts[floe] + margin.left, ends[floe] - margin.right};
}

Tween Floes::Glide(double seconds) const {
  return tween::MoveY(*btnPanel, btnPanelEndSetPoint->Y(), seconds);
}

void ScrollingGround::OnUpdate() {
  Picture& ground = *GetNode().Get<Picture>();
  const float y = ground.TextureRect().y - Time::Delta() * speed * kScrollRate;
  // Taking off the floor keeps y from 0 up to 1, also below zero: -0.01 becomes 0.99. The picture
  // repeats, so the jump doesn't show.
  ground.SetTextureRect({0, y - std::floor(y), 1, 1});
}

void MoveBTN::RandDir() {
  directionsX = DrawDirections();
  directionsY = DrawDirections();
  isBTNMoveCheck = true;
}

void MoveBTN::OnUpdate() {
  // With no time passed, a floe resting on an edge would be turned again in each such frame.
  if (!isBTNMoveCheck || Time::Delta() == 0) return;
  const float bottom = floes_.initUnderLeftPoint->Y();
  const float top = floes_.initUpRightPoint->Y();
  const std::array<Floes::Margin, kFloeCount> apart = floes_.Apart();
  for (int i = 0; i < kFloeCount; ++i) {
    Node& floe = *floes_.wordBTNs[i];
    const float step = Time::Delta() * kSpeeds[i] * kSeaUnit;
    // The margins must leave some room in the third: std::clamp in Bounce needs a min that is not
    // above its max.
    const auto [from, to] = floes_.Lane(i, apart[i]);
    floe.SetX(Bounce(floe.X() + directionsX[i] * step, static_cast<float>(from), static_cast<float>(to),
                     directionsX[i]));
    floe.SetY(Bounce(floe.Y() + directionsY[i] * step, bottom, top, directionsY[i]));
    timer[i] += Time::Delta();
    // If this reversal sends a floe out over an edge it has just reached, Bounce turns it back on
    // the next step.
    if (timer[i] >= kTimings[i]) {
      timer[i] = 0;
      changeDirection(i);
    }
  }
}

void MoveBTN::changeDirection(int i) {
  directionsX[i] = -directionsX[i];
  directionsY[i] = -directionsY[i];
}

}  // namespace lyrabee::IceLand
