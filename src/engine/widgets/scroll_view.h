#pragma once

#include <optional>

#include "engine/pressable.h"

namespace lyrabee {

/// A window, as large as its node, on content that is dragged, flung and wheeled along one axis. Buttons in
/// the content still take taps; a drag that starts on one scrolls. It runs on unscaled time.
class ScrollView : public Pressable {
 public:
  struct Setup {
    bool horizontal = false;
    /// Kept free before the first and after the last item.
    float padding = 0;
    bool clip = true;
  };
  explicit ScrollView(Setup setup) : setup_(setup) {}

  /// The child that moves. Put the items, or a layout, on it.
  Node& Content() const { return *content_; }

  /// Shows the beginning of the content.
  void ResetPosition();
  /// Brings a node of the content as near to the middle as the ends allow.
  void ScrollTo(const Node& item, bool glide = false);
  bool IsHeld() const { return held_; }

  /// Told when the pointer goes down on the view or on anything in it, and when it lifts.
  Action<bool> on_hold;

 protected:
  void OnAttach() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnPress() override;
  void OnRelease() override;
  void OnPressBelow(bool pressed) override;
  bool TakesDrag(Vec2 way) const override;
  void OnDrag(Vec2 world_delta) override;
  bool OnWheel(float notches) override;

 private:
  friend class CenterOnChild;

  struct Range {
    float min;
    float max;
  };

  float Along(Vec2 v) const { return setup_.horizontal ? v.x : v.y; }
  float Offset() const { return Along(content_->Position()); }
  void SetOffset(float offset);
  /// The offsets at which the content's ends meet the view's.
  Range Limits() const;
  /// The offset that puts `item` in the middle.
  float OffsetFor(const Node& item) const;
  void Glide();
  void Coast();

  Setup setup_;
  Ref<Node> content_;
  /// In pixels a frame.
  float velocity_ = 0;
  float dragged_in_frame_ = 0;
  std::optional<float> glide_target_;
  bool held_ = false;
  bool coasting_ = false;
  bool positioned_ = false;
};

/// Makes the scroll view around its node come to rest with one of the node's children in the middle.
class CenterOnChild : public Component {
 public:
  void CenterOn(Node& child, bool glide = true);
  /// Glides to the child that is nearest to the middle.
  void Recenter() { Settle(0); }
  Node* Centered() const { return centered_.Get(); }

  /// As soon as a child is chosen.
  Action<Node&> on_center;
  /// When it has arrived.
  Action<> on_finished;

 protected:
  void OnEnable() override { needs_center_ = true; }
  void OnLateUpdate() override;

 private:
  friend class ScrollView;

  ScrollView& View() const { return *GetNode().GetInParents<ScrollView>(); }
  /// Chooses the child nearest to where a fling of `velocity` would carry the middle.
  void Settle(float velocity);
  void Step(int children);

  Ref<Node> centered_;
  bool needs_center_ = false;
  bool gliding_ = false;
};

}  // namespace lyrabee
