#include "engine/input.h"

#include "engine/app.h"
#include "engine/attention.h"
#include "engine/canvas.h"
#include "engine/graphic.h"

namespace lyrabee {
namespace {

using Kind = platform::InputEvent::Kind;

/// A child's finger wobbles: a press becomes a drag only after this way, and may slip this far off a button.
constexpr float kDragThreshold = 14;
constexpr float kClickSlack = 48;

Input& State() { return App::Local<Input>(); }

Pressable* EnabledPressable(const Node& node) {
  for (const auto& component : node.Components()) {
    auto* pressable = dynamic_cast<Pressable*>(component.get());
    if (pressable && pressable->IsEnabled()) return pressable;
  }
  return nullptr;
}

struct Hit {
  Pressable* pressable = nullptr;
  /// How far outside its node's rectangle the point lies, in design pixels; 0 within it.
  float reach = 0;
};

float ReachOf(const Pressable& pressable, Vec2 point) {
  const Rect own = pressable.GetNode().LocalRect();
  const float wide = std::max({own.x - point.x, point.x - own.Max().x, 0.0F});
  const float high = std::max({own.y - point.y, point.y - own.Max().y, 0.0F});
  const float scale = std::sqrt(std::abs(pressable.GetNode().WorldTransform().Determinant()));
  return std::hypot(wide, high) * scale;
}

/// The frontmost pressable whose touch area holds the point. A press that only lies within a control's
/// widened area may still go to a control below it that it is nearer, so that neighbours share the room
/// between them; whatever takes presses without a widened area covers all that lies below it.
Hit HitIn(const Node& node, Vec2 point_in_parent, const Node* ignored) {
  const Affine transform = node.LocalTransform();
  if (&node == ignored || transform.Determinant() == 0) return {};
  const Vec2 point = transform.Inverse().Apply(point_in_parent);

  Hit best;
  const auto* clip = node.Get<ClipPanel>();
  if (!clip || !clip->IsEnabled() || node.LocalRect().Contains(point)) {
    const std::vector<Node*> children = ChildrenInDrawOrder(node);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      const Hit hit = HitIn(**child, point, ignored);
      if (!hit.pressable) continue;
      if (!best.pressable) {
        best = hit;
      } else if (!hit.pressable->Reaches()) {
        break;
      } else if (hit.reach < best.reach) {
        best = hit;
      }
      if (best.reach == 0) return best;
    }
  }
  Pressable* own = EnabledPressable(node);
  if (!own || own->TouchRect().Empty() || !own->TouchRect().Contains(point)) return best;
  const Hit mine{own, ReachOf(*own, point)};
  if (!best.pressable || (own->Reaches() && mine.reach < best.reach)) return mine;
  return best;
}

/// `first`, then the pressables of its ancestors.
std::vector<Ref<Pressable>> Chain(Pressable* first) {
  std::vector<Ref<Pressable>> chain;
  for (const Node* node = first ? &first->GetNode() : nullptr; node; node = node->Parent()) {
    if (Pressable* pressable = EnabledPressable(*node)) chain.emplace_back(pressable);
  }
  return chain;
}

bool CanAct(const Ref<Pressable>& pressable) {
  return pressable.IsAlive() && pressable->IsEnabled() && pressable->IsShown();
}

}  // namespace

void Input::Send(platform::InputEvent event) { State().queue_.push_back(std::move(event)); }

bool Input::Pressed() { return State().pressed_; }
bool Input::Held() { return State().held_; }
bool Input::Released() { return State().released_; }
Vec2 Input::Pointer() { return State().pointer_; }
Node* Input::Selected() { return State().selected_.Get(); }
TextTarget* Input::Focus() { return State().focus_.IsAlive() ? State().focus_.Get() : nullptr; }

bool Input::KeyDown(Key key) {
  const std::vector<Key>& keys = State().keys_down_;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

Pressable* Input::HitTest(Vec2 world, const Node* ignored) {
  return HitIn(App::Root(), world, ignored).pressable;
}

void Input::SetFocus(TextTarget* target) {
  TextTarget* before = Focus();
  State().focus_ = target;
  if (before && before != target) before->OnFocusLost();
}

void Input::Dispatch() {
  pressed_ = released_ = false;
  keys_down_.clear();
  // A press or a release ends the frame's events, so that polling code sees each one where it happened.
  while (!queue_.empty() && !pressed_ && !released_) {
    const platform::InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    Handle(event);
  }
}

void Input::Handle(const platform::InputEvent& event) {
  Attention::Note();
  if (event.kind == Kind::kPress || event.kind == Kind::kMove || event.kind == Kind::kRelease ||
      event.kind == Kind::kWheel) {
    const Vec2 on_screen{std::clamp(event.position.x, 0.0F, kDesignSize.x),
                         std::clamp(event.position.y, 0.0F, kDesignSize.y)};
    const Vec2 before = std::exchange(pointer_, WorldFromTopLeft(on_screen));
    if (held_ && pointer_ != before) Move(pointer_ - before);
  }

  if (event.kind == Kind::kPress) {
    if (!held_) Press();
  } else if (event.kind == Kind::kRelease) {
    if (held_) Release();
  } else if (event.kind == Kind::kWheel) {
    for (const auto& pressable : Chain(drag_target_.IsAlive() ? drag_target_.Get() : HitTest(pointer_))) {
      if (pressable->OnWheel(event.wheel)) break;
    }
  } else if (event.kind != Kind::kMove) {
    if (event.kind == Kind::kKeyDown) keys_down_.push_back(event.key);
    if (TextTarget* focus = Focus()) focus->OnTextEvent(event);
  }
}

void Input::Press() {
  pressed_ = held_ = true;
  press_point_ = pointer_;
  press_target_ = HitTest(pointer_);
  selected_ = press_target_ ? &press_target_->GetNode() : nullptr;
  if (press_target_.Get() != Focus()) SetFocus(nullptr);
  if (!press_target_) return;

  press_ancestors_ = Chain(press_target_.Get());
  std::erase(press_ancestors_, press_target_);
  TellAncestors(true);
  press_target_->OnPress();
}

void Input::Move(Vec2 delta) {
  if (drag_target_) {
    if (CanAct(drag_target_)) drag_target_->OnDrag(delta);
    return;
  }
  const Vec2 way = pointer_ - press_point_;
  if (way.Length() < kDragThreshold || !CanAct(press_target_)) return;

  for (const auto& candidate : Chain(press_target_.Get())) {
    if (!candidate->TakesDrag(way)) continue;
    drag_target_ = candidate;
    if (candidate != press_target_) press_target_->OnPressTakenOver();
    candidate->OnDragStart();
    if (CanAct(candidate)) candidate->OnDrag(way);
    return;
  }
}

void Input::Release() {
  released_ = true;
  held_ = false;
  const Ref<Pressable> dragged = std::exchange(drag_target_, nullptr);
  const Ref<Pressable> target = std::exchange(press_target_, nullptr);

  // What was covered under the finger, by a popup or a blocker, must not be clicked through its cover.
  bool is_click = !dragged && CanAct(target);
  if (is_click) {
    const Node& node = target->GetNode();
    const bool near = target->TouchRect().Grown(kClickSlack).Contains(node.FromWorld(pointer_));
    const Vec2 centre = node.ToWorld(target->TouchRect().Centre());
    const auto hits = [&target](Vec2 point) { return HitTest(point) == target.Get(); };
    is_click = near && (hits(pointer_) || hits(press_point_) || hits(centre));
  }

  if (dragged.IsAlive()) dragged->OnDragEnd();
  TellAncestors(false);
  press_ancestors_.clear();
  if (target.IsAlive()) target->OnRelease();
  if (is_click && CanAct(target)) target->OnClick();
}

void Input::TellAncestors(bool pressed) {
  for (const auto& ancestor : press_ancestors_) {
    if (ancestor.IsAlive()) ancestor->OnPressBelow(pressed);
  }
}

}  // namespace lyrabee
