/*
 * Records a how-to script as keyframes and plays it back. Each step writes keys at the script time
 * `time_`, and those that take time move it on with `Wait`; nothing plays while the script is
 * written. Keys collect in `tracks_`, one track for each node and property, and actions in
 * `cues_`. `OnStart` turns both into the clip, so the steps must be called after `OnAttach` has
 * made the hand and before `OnStart` runs.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "shell/kit/palette.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/how_to.h"

// The script becomes one looping clip, so that every round starts from the same picture and nothing that
// cancels a game's tweens can disturb it.

namespace lyrabee {
namespace {

constexpr double kOpeningSeconds = 0.4;
constexpr double kClosingSeconds = 1.2;
constexpr double kFadeSeconds = 0.2;
constexpr double kReachSeconds = 0.55;
constexpr double kPressSeconds = 0.15;
constexpr double kCarrySeconds = 0.8;
constexpr double kThrobSeconds = 0.45;
constexpr double kRippleSeconds = 0.55;

constexpr float kHandScale = 1.5F;
constexpr float kPressedHandScale = 1.3F;
/// The hand comes in from below, as the child's own does.
constexpr Vec2 kApproach{170, -230};
/// It touches a piece low and to the right, so as not to cover it.
constexpr Vec2 kGrip{40, -60};

}  // namespace

Demonstration& AddDemonstration(Node& page) { return page.Add<Demonstration>("Script"); }

void Demonstration::OnAttach() {
  hand_ = AddHand(GetNode(), "Hand").Scaled(kHandScale).Faded(0).AtDepth(1);
  time_ = kOpeningSeconds;
}

void Demonstration::OnStart() {
  // The last key of the script: the hand fades for 0.2 s of the closing 1.2 s, and the finished
  // picture stands for the remaining second.
  Change(*hand_, Property::kAlpha, 0, kFadeSeconds);
  auto& animator = GetNode().Attach<Animator>();
  Clip& round = animator.Define("Round").Lasts(time_ + kClosingSeconds).Loop();
  for (Track& track : std::exchange(tracks_, {}))
    round.Key(*track.node, track.property, std::move(track.keys));
  for (const auto& [time, action] : std::exchange(cues_, {})) round.Cue(time, action);
  animator.SetDefaultState("Round");
  animator.Play("Round");
}

// --- The steps ---

Demonstration& Demonstration::Listen(Node& speaker) {
  // The rings start together with the two throbs of `Look`, at 0 and 0.45 s.
  for (const double delay : {0.0, kThrobSeconds}) Ripple(PlaceOf(speaker), 9, delay);
  return Look(speaker);
}

Demonstration& Demonstration::Look(Node& piece) {
  for (const double delay : {0.0, kThrobSeconds}) Throb(piece, 1.15, kThrobSeconds, delay);
  return Wait(2 * kThrobSeconds);
}

Demonstration& Demonstration::Tap(Node& piece) {
  PressAt(PlaceOf(piece) + kGrip);
  // `PressAt` has already moved the time past the press, so the negative delay reaches back to its
  // start. The piece is smallest when the finger is fully down, and recovers as `LetGo` lifts it.
  Throb(piece, 0.9, 2 * kPressSeconds, -kPressSeconds);
  return LetGo();
}

Demonstration& Demonstration::Drag(Node& piece, const Node& place) {
  const Vec2 goal = PlaceOf(place);
  PressAt(PlaceOf(piece) + kGrip);
  // `Travel` does not move the time on, so hand and piece set off together and the grip between
  // them stays the same. `Move` then adds the wait for both.
  Travel(*hand_, goal + kGrip, kCarrySeconds);
  // The goal is in this node's space, but a piece is keyed in its parent's, so it goes by way of
  // the world.
  Move(piece, piece.Parent()->FromWorld(GetNode().ToWorld(goal)), kCarrySeconds);
  return LetGo();
}

Demonstration& Demonstration::Swipe(Vec2 from, Vec2 to) { return Hold(from, 0).Slide(to).LetGo(); }

Demonstration& Demonstration::Hold(Vec2 place, double seconds) {
  PressAt(place);
  return Wait(seconds);
}

Demonstration& Demonstration::Slide(Vec2 to) {
  Travel(*hand_, to, kCarrySeconds);
  return Wait(kCarrySeconds);
}

Demonstration& Demonstration::LetGo() {
  Change(*hand_, Property::kScale, kHandScale, kPressSeconds);
  // Twice the lifting time: 0.15 s to lift and as long again at rest.
  return Wait(2 * kPressSeconds);
}

Demonstration& Demonstration::Move(Node& piece, Vec2 to, double seconds) {
  Travel(piece, to, seconds);
  // The node itself has not moved yet, so the place it will reach is noted here for later steps.
  moved_[&piece] = GetNode().FromWorld(piece.Parent()->ToWorld(to));
  return Wait(seconds);
}

Demonstration& Demonstration::Reveal(Node& piece) {
  // Set before `Change` reads it as the key at time 0, so the piece is hidden from the start of
  // every round.
  piece.SetAlpha(0);
  Change(piece, Property::kAlpha, 1, kFadeSeconds);
  return *this;
}

Demonstration& Demonstration::Conceal(Node& piece) {
  Change(piece, Property::kAlpha, 0, kFadeSeconds);
  return *this;
}

Demonstration& Demonstration::Approve(const Node& piece) {
  constexpr float kMarkScale = 1.9F;
  const Vec2 size = piece.ContentBounds().Size() * piece.Scale();
  // The absolute values keep the tick in the upper right corner of a mirrored piece, whose scale
  // is negative. A piece of 200 by 100 gets it 80 right and 40 up from its place.
  const Vec2 corner = PlaceOf(piece) + Vec2{std::abs(size.x), std::abs(size.y)} * 0.4F;
  Node& mark = GetNode().Add<Picture>("Tick", "shell/kit/mark-done").At(corner).Scaled(0);
  // Grows past its size to 2.375, then settles at 1.9.
  Change(mark, Property::kScale, kMarkScale * 1.25, kFadeSeconds);
  Change(mark, Property::kScale, kMarkScale, kPressSeconds, kFadeSeconds);
  const auto sparkles = kit::Sparkles(GetNode()).At(corner).Scaled(1.4);
  return Do({sparkles, &Particles::Burst, 14}).Wait(kFadeSeconds + kPressSeconds);
}

Demonstration& Demonstration::Do(Action<> action) {
  cues_.emplace_back(time_, std::move(action));
  return *this;
}

Demonstration& Demonstration::Wait(double seconds) {
  time_ += seconds;
  return *this;
}

// --- What they are made of ---

Vec2 Demonstration::PlaceOf(const Node& piece) const {
  const auto moved = moved_.find(&piece);
  return moved != moved_.end() ? moved->second : GetNode().FromWorld(piece.WorldPosition());
}

void Demonstration::Change(Node& node, Property property, double to, double seconds, double delay) {
  auto track = std::ranges::find_if(
      tracks_, [&](const Track& other) { return other.node.Get() == &node && other.property == property; });
  if (track == tracks_.end()) {
    track = tracks_.insert(track, {node, property, {{0, ReadProperty(node, property)}}});
  }
  // A copy, because adding keys may move the vector's storage.
  const Keyframe last = track->keys.back();
  // A change never starts before the previous one on its track has ended; it is put off instead.
  // For a piece at scale 1, a `Tap` as first step gives the keys 0: 1, 0.95: 1, 1.1: 0.9 and 1.25:
  // 1. The second one holds the old value, without which the piece would shrink slowly from time
  // 0.
  const double start = std::max(time_ + delay, last.time);
  if (start > last.time) track->keys.push_back({start, last.value});
  track->keys.push_back({start + seconds, to});
}

void Demonstration::Travel(Node& node, Vec2 to, double seconds) {
  Change(node, Property::kX, to.x, seconds);
  Change(node, Property::kY, to.y, seconds);
}

void Demonstration::Throb(Node& piece, double factor, double seconds, double delay) {
  // Each axis is scaled from its own rest value, so a mirrored or uneven piece keeps its shape.
  for (const Property axis : {Property::kScaleX, Property::kScaleY}) {
    const double rest = ReadProperty(piece, axis);
    Change(piece, axis, rest * factor, seconds / 2, delay);
    Change(piece, axis, rest, seconds / 2, delay + seconds / 2);
  }
}

void Demonstration::Ripple(Vec2 place, double scale, double delay) {
  constexpr double kAppearSeconds = 0.05;
  Node& ring = GetNode()
                   .Add<Picture>("Ripple", "shell/kit/particle-ring")
                   .At(place)
                   .Tinted(kit::kHoney.light)
                   .Faded(0);
  ring.SetScale(static_cast<float>(scale / 2));
  Change(ring, Property::kScale, scale, kRippleSeconds, delay);
  Change(ring, Property::kAlpha, 1, kAppearSeconds, delay);
  // Given the same delay as the line above, but put off by `Change` until the ring has appeared:
  // it fades from 0.05 to 0.6 s.
  Change(ring, Property::kAlpha, 0, kRippleSeconds, delay);
}

void Demonstration::PressAt(Vec2 place) {
  if (!std::exchange(hand_shown_, true)) {
    // Only the first press places the hand, before `Travel` reads its position as the key at time
    // 0. Later presses set off from wherever the hand was last.
    hand_->SetPosition(place + kApproach);
    Change(*hand_, Property::kAlpha, 1, kFadeSeconds);
  }
  Travel(*hand_, place, kReachSeconds);
  Wait(kReachSeconds);
  Change(*hand_, Property::kScale, kPressedHandScale, kPressSeconds);
  Wait(kPressSeconds);
  Ripple(place, 4);
}

}  // namespace lyrabee
