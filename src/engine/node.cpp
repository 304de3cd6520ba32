/*
 * Walks the scene tree in both directions to search it, reorder siblings and work out poses.
 * Parents own their children, and each child points back through `parent_`, so questions about
 * world space climb to the root while searches and bounds go down. World poses are not stored but
 * worked out on each call, so moving an ancestor needs no update below it.
 */
#include "engine/node.h"

#include "engine/graphic.h"

namespace lyrabee {

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Node*> Node::Children(Search search) const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) {
    if (child->active_ || search == Search::kIncludeHidden) children.push_back(child.get());
  }
  return children;
}

int Node::SiblingIndex() const {
  int index = 0;
  while (parent_ && parent_->children_[index].get() != this) ++index;
  return index;
}

// Detaching clears `parent_` and shortens the list, so the parent is kept aside first and the
// index counts places among the remaining siblings. `BringToFront` on one of three children passes
// 3, which is clamped to 2, the end. No hooks run, since nothing is shown or hidden.
void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Detach();
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
  parent_ = &parent;
}

// A dead end under one child does not end the search: with two children named "a", "a/b" is still
// found if only the second has a "b".
Node* Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node* Node::FindDeep(std::string_view name, Search search) const {
  for (Node* child : Children(search)) {
    if (Node* found = child->name_ == name ? child : child->FindDeep(name, search)) return found;
  }
  return nullptr;
}

std::vector<Component*> Node::ComponentsInTree(Search search) const {
  std::vector<Component*> components;
  CollectComponents(search, components);
  return components;
}

void Node::CollectComponents(Search search, std::vector<Component*>& into) const {
  for (const auto& component : components_) into.push_back(component.get());
  for (const auto& child : children_) {
    if (child->active_ || search == Search::kIncludeHidden) child->CollectComponents(search, into);
  }
}

Affine Node::LocalTransform() const {
  Vec2 scale = scale_;
  // A turn about y narrows x, and the other way round: {0, 180} gives x a cosine of -1, which
  // flips it.
  if (turn_ != Vec2{}) scale = scale * Vec2{std::cos(Radians(turn_.y)), std::cos(Radians(turn_.x))};
  const Affine scaling = Affine::Scaling(scale);
  if (rotation_ == 0) return Affine::Translation(position_) * scaling;
  // Drawing asks for it every frame, and most turned nodes hold still.
  if (rotation_ != turning_.degrees)
    turning_ = {.degrees = rotation_, .rotation = Affine::Rotation(rotation_)};
  return Affine::Translation(position_) * (turning_.rotation * scaling);
}

Affine Node::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const { return parent_ ? parent_->ToWorld(position_) : position_; }

void Node::SetWorldPosition(Vec2 position) { position_ = parent_ ? parent_->FromWorld(position) : position; }

void Node::SetParent(Node& parent) {
  if (parent_) {
    // The scale keeps its signs, so that code which reads them still finds what it wrote.
    const Affine change = parent.WorldTransform().Inverse() * parent_->WorldTransform();
    // A change that mirrors is split into a turn and a negative x scale. Under a plain x flip, a
    // rotation of 30 becomes -30 and the x scale changes sign.
    const float mirror = change.Determinant() < 0 ? -1 : 1;
    position_ = change.Apply(position_);
    rotation_ = Degrees(std::atan2(change.b * mirror, change.a * mirror)) + rotation_ * mirror;
    scale_ = scale_ * Vec2{std::hypot(change.a, change.b) * mirror, std::hypot(change.c, change.d)};
  }
  SetParentKeepingLocal(parent);
}

Rect Node::ContentBounds() const {
  Rect bounds = LocalRect();
  // What children of a clip panel reach beyond its rectangle does not count.
  if (Get<ClipPanel>()) return bounds;
  if (const auto* graphic = Get<Graphic>()) bounds = bounds.Union(graphic->DrawnRect());
  for (const auto& child : children_) {
    if (child->active_) bounds = bounds.Union(child->LocalTransform().Bounds(child->ContentBounds()));
  }
  return bounds;
}

}  // namespace lyrabee
