/*
 * Moves the actors that the rain stages share: the sky, the frog with its tongue, and the clouds.
 * Changes of the sky and the sinking of the clouds start tweens and return at once, while the
 * frog's attack is a routine that a caller can await to its end. Bobbing runs in a loop until it
 * is stopped.
 */
#include "games/rain/pond.h"

#include "engine/animation/animator.h"
#include "engine/time.h"
#include "engine/widgets/picture.h"

namespace lyrabee::Rainy {
namespace {

constexpr double kBrightenSeconds = 1.0 / 3;
constexpr double kSinkSeconds = 1.5;

constexpr float kTongueRestWidth = 200;
constexpr float kTongueOvershoot = 150;
/// This much of the tongue's width stays in the mouth, so that its tip ends on the target and not past it.
constexpr float kTongueRoot = 110;
constexpr float kTongueSpeed = 1500;
constexpr float kTongueSpeedGainPerFrame = 900;

}  // namespace

// --- The weather ---

void Weather::Overcast() {
  ui_.clear_sky->SetActive(false);  // It would be drawn for nothing.
  ui_.bg2->SetAlpha(1);
  for (const auto& layer : ui_.storm) {
    // A storm fade still running would raise the alpha again after the reset.
    tween::Cancel(layer->GetNode());
    layer->GetNode().SetAlpha(0);
    layer->SetFillAmount(0);
  }
}

void Weather::Brighten() {
  // Shown before its cover fades, so that there is a sky to uncover.
  ui_.clear_sky->SetActive(true);
  tween::Fade(*ui_.bg2, 0, kBrightenSeconds);
}

void Weather::Storm(double fade_seconds, double fill_seconds) {
  for (const auto& layer : ui_.storm) {
    tween::Fade(layer->GetNode(), 1, fade_seconds);
    tween::Value(layer->GetNode(), 0, 1, fill_seconds, {layer, &Picture::SetFillAmount});
  }
}

// --- The frog ---

float Tongue::GetAngle(Vec2 start, Vec2 end) {
  // The difference is start minus end, so a target straight to the left gives angle 0, the way the
  // tongue grows. A mouth at (600, 0) and a target at (100, 500) give (500, -500), or -45 degrees.
  const Vec2 way = GetDistance(start, end);
  return Degrees(std::atan2(way.y, way.x));
}

void Tongue::SetWidth(float width) const { picture_->SetSize({width - kTongueRoot, picture_->Size().y}); }

Routine Tongue::CoShoot(Vec2 target) {
  const Vec2 mouth = GetNode().WorldPosition();
  // A target 500 to the left gives a length of 650, which `SetWidth` draws as a picture 540 wide.
  const float length = GetDistance(mouth, target).x + kTongueOvershoot;
  GetNode().SetRotation(GetAngle(mouth, target));
  SetActive(true);

  float speed = kTongueSpeed;
  float width = kTongueRestWidth;
  for (width += speed * Time::Delta(); width < length; width += speed * Time::Delta()) {
    SetWidth(width);
    // The gain is per frame and not scaled by time; a frame in which no time passes adds none.
    if (Time::Delta() > 0) speed += kTongueSpeedGainPerFrame;
    co_await NextFrame();
  }
  // Starts from the exact length, which the last step outwards may have passed, and keeps the
  // speed gained on the way out.
  for (width = length; width > kTongueRestWidth; width -= speed * Time::Delta()) {
    SetWidth(width);
    co_await NextFrame();
  }
  SetActive(false);
}

Routine Frog::CoAttack(Vec2 target) const {
  co_await tongue->CoShoot(target);
  characterAnim->Play("Attack2");
  co_await Seconds(0.5);
}

// --- The clouds ---

void Bobbing::Start() {
  // A second start would otherwise leave two loops moving the same node.
  Stop();
  StartRoutine(MoveCloude());
}

void Bobbing::Reset() {
  Stop();
  // Stopping ends only the loop; a move under way would carry the node off `top_` again.
  tween::Cancel(GetNode());
  GetNode().SetY(top_);
}

Routine Bobbing::MoveCloude() {
  for (bool down = true;; down = !down) {
    tween::MoveY(GetNode(), down ? top_ - setup_.depth : top_, setup_.move_seconds);
    // Counted from the start of the move, so the node rests for whatever the beat has left over.
    co_await Seconds(setup_.beat_seconds);
  }
}

void WordClouds::Reset() const {
  for (const Cloud& cloud : cloudes) {
    cloud.node->SetActive(false);
    cloud.node->SetPosition(cloud.cloudePoint->Position());
  }
}

void WordClouds::Sink() const {
  for (const Cloud& cloud : cloudes) tween::MoveY(*cloud.node, cloudeRainPoint->Y(), kSinkSeconds);
}

}  // namespace lyrabee::Rainy
