/*
 * Each component here advances its own state by Time::Delta, works out a pose or a picture from it
 * and writes that to its node. Sway and slow Drift also ask the pacing functions whether this
 * frame may show a step, and round their motion to whole pixels of the screen. Their exact
 * progress is kept apart from what is shown, so rounding and skipped frames do not slow them down.
 */
#include "engine/animation/motion.h"

#include <cmath>

#include "engine/animation/pacing.h"
#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/time.h"
#include "engine/widgets/picture.h"
#include "platform/machine.h"

namespace lyrabee {
namespace {

// Wraps only in the direction of travel: with a limit of 1200, 1210 moving right becomes -1190,
// while something moving right from -1210 is left to come in.
float Wrapped(float value, float velocity, float limit) {
  if (velocity > 0 && value > limit) return value - 2 * limit;
  return velocity < 0 && value < -limit ? value + 2 * limit : value;
}

/// A picture that also turns or fades is painted anew in every frame, so keeping to whole pixels would only
/// make it hop.
bool KeepsToPixels(const Sway::Setup& setup) { return setup.degrees == 0 && setup.fade == 0; }

float PixelScale() { return App::Machine().device.pixel_scale; }

/// In pixels of the screen a second. What drifts faster changes most frames anyway, and would be seen to hop
/// if it kept to whole pixels.
constexpr float kMostSteppedSpeed = 30;

}  // namespace

Vec2 WholePixelsAway(const Node& node, Vec2 from, Vec2 to) {
  const Affine to_world = node.Parent() ? node.Parent()->WorldTransform() : Affine{};
  // Rounds the distance and not the position, so any fraction of a pixel in `from` stays. At a
  // pixel scale of 2 under an unscaled parent, an offset of 0.7 is 1.4 pixels, rounds to 1 and
  // comes back as 0.5.
  const Vec2 pixels = to_world.ApplyToOffset(to - from) * PixelScale();
  const Vec2 whole{std::round(pixels.x), std::round(pixels.y)};
  return from + to_world.Inverse().ApplyToOffset(whole / PixelScale());
}

void Sway::NoteRest() {
  const Node& node = GetNode();
  rest_position_ = node.Position();
  rest_scale_ = node.Scale();
  rest_rotation_ = node.Rotation();
  rest_alpha_ = node.Alpha();
  time_ = 0;
}

void Sway::OnUpdate() {
  time_ += Time::Delta(setup_.unscaled);
  // The time has already moved on, so the next step shown is where the swing would be by then.
  if (!IsIdleStepFrame()) return;
  // With 2.4 seconds and no phase, 0.6 seconds is a quarter turn: the swing is at its full 1 and
  // the swell at 0.5. The swell reaches 1 at 1.2 seconds.
  const auto angle = static_cast<float>(std::fmod(time_ / setup_.seconds + setup_.phase, 1) * 2 * kPi);
  if (KeepsToPixels(setup_)) return Apply(std::sin(angle), (1 - std::cos(angle)) / 2);

  // What turns or fades moves on only once that shows.
  Node& node = GetNode();
  // The new pose is tried on the node itself, measured, and taken back if it would not be seen.
  // The comparison is with the last pose that was kept, so small changes add up until they show.
  const Vec2 position = node.Position();
  const Vec2 scale = node.Scale();
  const float rotation = node.Rotation();
  const float alpha = node.Alpha();
  const Affine before = kScreenFromWorld * node.WorldTransform();
  Apply(std::sin(angle), (1 - std::cos(angle)) / 2);
  const bool seen =
      std::abs(node.Alpha() - alpha) >= kLeastSeenFade / 4 ||
      PixelsMoved(before, kScreenFromWorld * node.WorldTransform(), node.ContentBounds()) >= kLeastSeenMove;
  if (seen) return;
  node.SetPosition(position);
  node.SetScale(scale);
  node.SetRotation(rotation);
  node.SetAlpha(alpha);
}

// Works from the pose at rest and not from the last one, so errors do not pile up and Apply(0, 0)
// restores that pose. What the setup leaves at zero is not written.
void Sway::Apply(float swing, float swell) const {
  Node& node = GetNode();
  if (setup_.offset != Vec2{}) {
    const Vec2 swung = rest_position_ + setup_.offset * swing;
    const Vec2 shown = KeepsToPixels(setup_) ? WholePixelsAway(node, rest_position_, swung) : swung;
    if (setup_.offset.x != 0) node.SetX(shown.x);
    if (setup_.offset.y != 0) node.SetY(shown.y);
  }
  if (setup_.degrees != 0) node.SetRotation(rest_rotation_ + static_cast<float>(setup_.degrees) * swing);
  if (setup_.grow != 0) {
    const float grown = KeepsToPixels(setup_) ? InWholePixels(swell) : swell;
    node.SetScale(rest_scale_ * (1 + static_cast<float>(setup_.grow) * grown));
  }
  if (setup_.fade != 0) node.SetAlpha(rest_alpha_ * (1 - static_cast<float>(setup_.fade) * swell));
}

float Sway::InWholePixels(float swell) const {
  const Node& node = GetNode();
  // A scale of 0 gives no size to measure, and would be divided by below.
  if (rest_scale_.x == 0 || node.Scale().x == 0) return swell;
  // Its size at rest, measured as it is now.
  const Rect bounds = node.WorldTransform().Bounds(node.ContentBounds());
  const float rest_pixels =
      std::max(bounds.width, bounds.height) * rest_scale_.x / node.Scale().x * PixelScale();
  // By two pixels at a time, so that each edge moves by whole ones.
  const float most = rest_pixels * static_cast<float>(setup_.grow);
  if (most < 1) return swell;
  // With 200 pixels at rest and a growth of 0.05, `most` is 10 and there are 5 pairs: a swell of
  // 0.44 rounds to 2 pairs and returns 0.4, which is 4 pixels.
  const float pairs = std::floor(most / 2);
  if (pairs < 1) return std::round(swell * most) / most;
  return 2 * std::round(swell * pairs) / most;
}

void Spin::OnUpdate() {
  const double turned = GetNode().Rotation() + setup_.degrees_per_second * Time::Delta(setup_.unscaled);
  // Keeps the angle within one turn, so that it does not lose precision as it grows.
  GetNode().SetRotation(static_cast<float>(std::fmod(turned, 360)));
}

void Drift::OnEnable() {
  start_ = GetNode().Position();
  travelled_ = {};
}

void Drift::OnUpdate() {
  if (IsResting()) return;  // and comes on from where it stopped
  // Adds to the exact distance and not to the node's rounded position, where a slow step could
  // round away to nothing. `start_` is included because the wrap is measured from the parent's
  // origin.
  const Vec2 moved = start_ + travelled_ + setup.velocity * Time::Delta();
  travelled_ = Vec2{Wrapped(moved.x, setup.velocity.x, setup.wrap.x),
                    Wrapped(moved.y, setup.velocity.y, setup.wrap.y)} -
               start_;
  // At a pixel scale of 2, this is up to 15 design pixels a second.
  const bool slow = std::hypot(setup.velocity.x, setup.velocity.y) * PixelScale() <= kMostSteppedSpeed;
  if (slow && !IsIdleStepFrame()) return;
  GetNode().SetPosition(slow ? WholePixelsAway(GetNode(), start_, start_ + travelled_) : start_ + travelled_);
}

void Tweener::ResetToBeginning() {
  time_ = 0;
  Apply();
}

void Tweener::OnUpdate() {
  time_ += Time::Delta(setup.unscaled);
  Apply();
  if (setup.style != Style::kOnce || time_ + Time::kTolerance < setup.seconds) return;
  // Disabled before the callback, which may then enable it again. `time_` stays at the end, so
  // playing it anew takes ResetToBeginning first.
  SetEnabled(false);
  on_finished();
}

void Tweener::Apply() const {
  double share = setup.seconds > 0 ? (time_ + Time::kTolerance) / setup.seconds : 1;
  if (setup.style == Style::kLoop) share = std::fmod(share, 1);
  // Folds the share into a rise and a fall: 0.5 stays 0.5, 1 is the far end, and 1.5 becomes -0.5
  // and so 0.5 again.
  if (setup.style == Style::kPingPong) share = std::abs(std::remainder(share, 2));
  const float eased = Eased(setup.ease, static_cast<float>(share));
  WriteProperty(GetNode(), setup.property,
                Lerp(static_cast<float>(setup.from), static_cast<float>(setup.to), eased));
}

void FrameAnimation::SetPrefix(std::string prefix) {
  setup_.prefix = std::move(prefix);
  frames_ = Art::Frames(setup_.prefix);
  ResetToBeginning();
}

void FrameAnimation::ResetToBeginning() {
  time_ = 0;
  ShowFrame(0);
}

void FrameAnimation::OnUpdate() {
  time_ += Time::Delta(setup_.unscaled);
  const int frame = static_cast<int>(time_ * setup_.frames_per_second + Time::kTolerance);
  // At 8 frames a second, 1.3 seconds is frame 10: of four drawings, a loop shows index 2 and a
  // single run stays on index 3. The check for none also guards the remainder by zero.
  if (!frames_.empty()) ShowFrame(setup_.loop ? frame % FrameCount() : std::min(frame, FrameCount() - 1));
}

void FrameAnimation::ShowFrame(int index) const {
  auto* picture = GetNode().Get<Picture>();
  if (picture && index >= 0 && index < FrameCount() && picture->GetArt() != frames_[index]) {
    picture->SetArt(frames_[index]);
  }
}

}  // namespace lyrabee
