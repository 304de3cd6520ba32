/*
 * Scrolls a content node along one axis by drag, wheel or request, and lets it run on after
 * release. While the view is held, OnUpdate only tracks the speed; otherwise a glide to a target
 * takes precedence over coasting, and coasting ends by setting such a target within the limits. An
 * enabled CenterOnChild in the content takes over releases and wheel steps, and answers through
 * ScrollTo with the child to glide to.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/graphic.h"
#include "engine/widgets/layout.h"

namespace lyrabee {
namespace {

// All a frame.
constexpr float kFriction = 0.95F;
// At this rate a speed of 40 falls below kRestingSpeed in 10 frames, at kFriction in 96.
constexpr float kEdgeFriction = 0.6F;
constexpr float kGlideShare = 0.18F;
constexpr float kRestingSpeed = 0.3F;

/// Past an end, the content follows the finger only this much.
constexpr float kOverdrag = 0.35F;
constexpr float kWheelNotch = 160;
/// How many frames of a fling count when a page is chosen.
constexpr float kFlingFrames = 14;

CenterOnChild* EnabledPager(const Node& content) {
  auto* pager = content.GetInChildren<CenterOnChild>();
  return pager && pager->IsEnabled() ? pager : nullptr;
}

}  // namespace

void ScrollView::OnAttach() {
  if (setup_.clip) GetNode().Attach<ClipPanel>();
  content_ = GetNode().Add("Content");
}

void ScrollView::OnStart() {
  if (!positioned_) ResetPosition();
}

void ScrollView::ResetPosition() {
  // The children need their places before Limits() measures them, and the layout's own late update
  // may still be to come.
  if (auto* layout = content_->GetInChildren<Layout>(); layout && layout->IsEnabled()) layout->Reposition();
  const Range limits = Limits();
  SetOffset(setup_.horizontal ? limits.max : limits.min);
  glide_target_.reset();
  coasting_ = false;
}

void ScrollView::ScrollTo(const Node& item, bool glide) {
  const Range limits = Limits();
  const float offset = std::clamp(OffsetFor(item), limits.min, limits.max);
  coasting_ = false;
  glide_target_ = offset;
  if (!glide) SetOffset(offset);
}

void ScrollView::OnUpdate() {
  if (held_) {
    // Averages with the last speed, so a finger that rests before letting go loses its fling: 20,
    // 10, 5.
    velocity_ = Lerp(velocity_, std::exchange(dragged_in_frame_, 0), 0.5F);
  } else if (glide_target_) {
    Glide();
  } else if (coasting_) {
    Coast();
  }
}

void ScrollView::OnDisable() { held_ = false; }

void ScrollView::OnPress() {
  OnPressBelow(true);
  Pressable::OnPress();
}

void ScrollView::OnRelease() {
  OnPressBelow(false);
  Pressable::OnRelease();
}

void ScrollView::OnPressBelow(bool pressed) {
  held_ = pressed;
  coasting_ = !pressed;
  if (pressed) {
    velocity_ = dragged_in_frame_ = 0;
    glide_target_.reset();
  } else if (CenterOnChild* pager = EnabledPager(*content_)) {
    // Settling on a child calls ScrollTo, which ends the coasting begun above.
    pager->Settle(velocity_);
  }
  on_hold(pressed);
}

// Accepts drags within 60 degrees of the scrolling axis, where the share along it is at least
// half.
bool ScrollView::TakesDrag(Vec2 way) const { return std::abs(Along(way)) >= way.Length() / 2; }

void ScrollView::OnDrag(Vec2 world_delta) {
  const Range limits = Limits();
  const bool outside = Offset() < limits.min || Offset() > limits.max;
  const float way =
      Along(GetNode().WorldTransform().Inverse().ApplyToOffset(world_delta)) * (outside ? kOverdrag : 1);
  SetOffset(Offset() + way);
  dragged_in_frame_ += way;
}

bool ScrollView::OnWheel(float notches) {
  if (CenterOnChild* pager = EnabledPager(*content_)) {
    pager->Step(notches > 0 ? -1 : 1);
    return true;
  }
  const Range limits = Limits();
  const float way = notches * (setup_.horizontal ? kWheelNotch : -kWheelNotch);
  // Adds to the target of a running glide, so that quick notches add up instead of starting from
  // the present offset.
  glide_target_ = std::clamp(glide_target_.value_or(Offset()) + way, limits.min, limits.max);
  return true;
}

void ScrollView::SetOffset(float offset) {
  positioned_ = true;
  setup_.horizontal ? content_->SetX(offset) : content_->SetY(offset);
}

ScrollView::Range ScrollView::Limits() const {
  // A pager, also one that is switched off for now, lets its first and last child reach the middle.
  if (const auto* pager = content_->GetInChildren<CenterOnChild>()) {
    std::vector<float> stops;
    for (const Node* child : pager->GetNode().Children(Search::kActiveOnly))
      stops.push_back(OffsetFor(*child));
    if (!stops.empty()) {
      return {*std::min_element(stops.begin(), stops.end()), *std::max_element(stops.begin(), stops.end())};
    }
  }
  const Rect view = GetNode().LocalRect();
  const Rect content = content_->ContentBounds().Grown(setup_.padding);
  // A horizontal view from -50 to 50 with content from 0 to 300 may move between -250 and -50.
  // Content only 60 long gives -10 and -50, which cross, so both ends become -50 and its beginning
  // stays at the edge.
  const Range limits{Along(view.Max()) - Along(content.Max()), Along(view.Min()) - Along(content.Min())};
  if (limits.min <= limits.max) return limits;
  const float beginning = setup_.horizontal ? limits.max : limits.min;
  return {beginning, beginning};
}

float ScrollView::OffsetFor(const Node& item) const {
  // Walked up from the item, so that it also holds while a popup around the view has scale 0.
  Vec2 in_content;
  for (const Node* node = &item; node && node != content_.Get(); node = node->Parent()) {
    in_content = node->LocalTransform().Apply(in_content);
  }
  return Along(GetNode().LocalRect().Centre() - in_content);
}

void ScrollView::Glide() {
  // Interpolation alone would only creep closer, so the last unit is jumped.
  const bool arrived = std::abs(*glide_target_ - Offset()) < 1;
  SetOffset(arrived ? *glide_target_ : Lerp(Offset(), *glide_target_, kGlideShare));
  if (!arrived) return;
  glide_target_.reset();
  coasting_ = false;
}

void ScrollView::Coast() {
  const Range limits = Limits();
  SetOffset(Offset() + velocity_);
  const float inside = std::clamp(Offset(), limits.min, limits.max);
  velocity_ *= inside == Offset() ? kFriction : kEdgeFriction;
  // Beyond an end, this target pulls the content back; within the limits it is the present offset,
  // and the glide ends at once.
  if (std::abs(velocity_) < kRestingSpeed) glide_target_ = inside;
}

void CenterOnChild::CenterOn(Node& child, bool glide) {
  centered_ = child;
  needs_center_ = false;
  // ScrollTo sets a target even without a glide, so on_finished still waits for the view to clear
  // it, whereas on_center runs right away.
  gliding_ = true;
  View().ScrollTo(child, glide);
  on_center(child);
}

void CenterOnChild::OnLateUpdate() {
  if (View().IsHeld()) return;
  if (std::exchange(needs_center_, false)) Recenter();
  if (gliding_ && !View().glide_target_) {
    gliding_ = false;
    on_finished();
  }
}

void CenterOnChild::Settle(float velocity) {
  const ScrollView& view = View();
  // At offset -100 and speed -20 the aim is -380, so a fling can pass several children.
  const float aim = view.Offset() + velocity * kFlingFrames;
  const auto distance = [&](const Node* child) { return std::abs(view.OffsetFor(*child) - aim); };
  const std::vector<Node*> children = GetNode().Children(Search::kActiveOnly);
  const auto nearest = std::min_element(children.begin(), children.end(), [&](const Node* a, const Node* b) {
    return distance(a) < distance(b);
  });
  if (nearest != children.end()) CenterOn(**nearest);
}

void CenterOnChild::Step(int children) {
  const std::vector<Node*> all = GetNode().Children(Search::kActiveOnly);
  // If the centred child is no longer among the active ones, the search yields the end: one step
  // back reaches the last child, one forward does nothing.
  const auto index = std::find(all.begin(), all.end(), centered_.Get()) - all.begin() + children;
  if (index >= 0 && index < std::ssize(all)) CenterOn(*all[index]);
}

}  // namespace lyrabee
