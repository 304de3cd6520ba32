/*
 * Turns requests to move, scale, fade or call into states that the app's tween runner advances.
 * Most property tweens go through `Change`, which packs a reader and a writer into two nested
 * functions: the outer one reads the start value, the inner one writes each step. `Value` and
 * `Call` cover what is not a property to read. Cancelling and pausing only set flags on the
 * states; the runner acts on them in its next update.
 */
#include "engine/tween.h"

#include "engine/app.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/tween_runner.h"

namespace lyrabee {

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsLive();
}

void Tween::Cancel() const {
  // Takes the state out of play at once, though it stays in the runner's list until the next
  // update has swept it.
  if (const auto state = state_.lock()) state->ended = true;
}

void Tween::SetPaused(bool paused) const {
  if (const auto state = state_.lock()) state->paused = paused;
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsRunning(); });
}

namespace tween {
namespace {

TweenRunner& Runner() { return App::Local<TweenRunner>(); }

Tween Start(Node& node, double seconds, Options options, std::function<TweenState::Apply()> begin) {
  // The node is passed twice: as the anchor whose end ends the tween, and as the key by which
  // `Cancel` and `SetPaused` find it.
  return Runner().Start({node, &node, seconds, std::move(options), std::move(begin)});
}

/// Tweens the property of `target` that `get` reads and `set` writes.
template <class Target, class Value, class Get, class Set>
Tween Change(Node& node, Target& target, Get get, Set set, Value to, double seconds, Options options) {
  // Runs once, when the delay is over, so `from` is the value at that moment and not at the call.
  // `target` is held by reference and must live as long as the anchor.
  return Start(node, seconds, std::move(options), [&target, get, set, to]() -> TweenState::Apply {
    const Value from = std::invoke(get, target);
    // At the end `to` is used as given, so that no rounding in `Lerp` remains in the final value.
    return [&target, set, from, to](float t) { std::invoke(set, target, t == 1 ? to : Lerp(from, to, t)); };
  });
}

template <class Value, class Get, class Set>
Tween Change(Node& node, Get get, Set set, Value to, double seconds, Options options) {
  return Change(node, node, get, set, to, seconds, std::move(options));
}

// The anchor may be a node or a component. From there this climbs to the ancestor directly below
// the app's root and judges by its depth. With any other anchor, or none, `node` ends up null and
// the tween counts as part of the scene.
bool OutlivesScenes(const TweenState& tween) {
  const Node* node = dynamic_cast<const Node*>(tween.anchor.Get());
  if (const auto* component = dynamic_cast<const Component*>(tween.anchor.Get()))
    node = &component->GetNode();
  while (node && node->Parent() != &App::Root()) node = node->Parent();
  return node && node->Depth() >= layer::kPopups;
}

}  // namespace

Vec2 Bezier::At(float t) const {
  // Repeated halving between neighbours, at `t` instead of the half. For one axis with the points
  // 0, 4, 8, 0 and `t` = 0.5: the first round gives 2, 6, 4, the second 4 and 5, the last 4.5.
  const Vec2 middle = Lerp(control1, control2, t);
  return Lerp(Lerp(Lerp(start, control1, t), middle, t), Lerp(middle, Lerp(control2, end, t), t), t);
}

Tween Move(Node& node, Vec2 to, double seconds, Options options) {
  return Change(node, &Node::Position, &Node::SetPosition, to, seconds, std::move(options));
}

Tween MoveX(Node& node, float to, double seconds, Options options) {
  return Change(node, &Node::X, &Node::SetX, to, seconds, std::move(options));
}

Tween MoveY(Node& node, float to, double seconds, Options options) {
  return Change(node, &Node::Y, &Node::SetY, to, seconds, std::move(options));
}

Tween MoveAlong(Node& node, Bezier path, double seconds, Options options) {
  // Tweens the curve's parameter from 0 to 1, so the easing shapes progress along the path. The
  // curve's own start is used, not the node's position.
  return Value(node, 0, 1, seconds, {&node, [&node, path](float t) { node.SetPosition(path.At(t)); }},
               std::move(options));
}

Tween MoveWorld(Node& node, Vec2 to, double seconds, Options options) {
  return Change(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds, std::move(options));
}

Tween MoveWorldY(Node& node, float to, double seconds, Options options) {
  const auto get = [](const Node& moved) { return moved.WorldPosition().y; };
  // Reads x anew at each step, so that something else can move the node sideways meanwhile.
  const auto set = [](Node& moved, float y) { moved.SetWorldPosition({moved.WorldPosition().x, y}); };
  return Change(node, get, set, to, seconds, std::move(options));
}

Tween Scale(Node& node, Vec2 to, double seconds, Options options) {
  const auto set = [](Node& scaled, Vec2 scale) { scaled.SetScale(scale); };
  return Change(node, &Node::Scale, set, to, seconds, std::move(options));
}

Tween Scale(Node& node, float to, double seconds, Options options) {
  return Scale(node, {to, to}, seconds, std::move(options));
}

Tween Rotate(Node& node, float to_degrees, double seconds, Options options) {
  return Change(node, &Node::Rotation, &Node::SetRotation, to_degrees, seconds, std::move(options));
}

Tween Turn(Node& node, Vec2 to_degrees, double seconds, Options options) {
  return Change(node, &Node::Turn, &Node::SetTurn, to_degrees, seconds, std::move(options));
}

Tween Fade(Node& node, float to_alpha, double seconds, Options options) {
  return Change(node, &Node::Alpha, &Node::SetAlpha, to_alpha, seconds, std::move(options));
}

Tween Tint(Graphic& graphic, Color to, double seconds, Options options) {
  // The graphic is what changes, but its node is the key, so cancelling the node's tweens ends
  // this one too.
  return Change(graphic.GetNode(), graphic, &Graphic::Tint, &Graphic::SetTint, to, seconds,
                std::move(options));
}

Tween Value(Node& node, float from, float to, double seconds, Action<float> apply, Options options) {
  return Start(node, seconds, std::move(options), [from, to, apply]() -> TweenState::Apply {
    return [from, to, apply](float t) { apply(t == 1 ? to : Lerp(from, to, t)); };
  });
}

Tween Call(double delay, Action<> action, bool unscaled) {
  // The action's owner is the anchor, so the call lapses when the owner is gone. With no node
  // given, `Cancel(node)` does not reach it.
  const Object* owner = action.Owner();
  return Runner().Start(
      {owner, nullptr, 0, {.delay = delay, .unscaled = unscaled, .then = std::move(action)}});
}

Tween Call(Node& node, double delay, Action<> action) {
  // Without a `begin`, the runner queues the call even when the delay is 0.
  return Start(node, 0, {.delay = delay, .then = std::move(action)}, nullptr);
}

void Cancel(const Node& node) {
  // Marks without erasing, so a completion can call this while the runner is going over its lists.
  for (const auto& tween : Runner().All()) tween->ended |= tween->node == &node;
}

bool IsTweening(const Node& node) {
  // `IsLive` matters here: ended tweens stay listed until the runner's next sweep.
  return std::any_of(Runner().All().begin(), Runner().All().end(),
                     [&node](const auto& tween) { return tween->node == &node && tween->IsLive(); });
}

void SetPaused(const Node& node, bool paused) {
  for (const auto& tween : Runner().All()) {
    if (tween->node == &node) tween->paused = paused;
  }
}

void CancelAll() {
  for (const auto& tween : Runner().All()) tween->ended |= !OutlivesScenes(*tween);
}

}  // namespace tween
}  // namespace lyrabee
