#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/component.h"

namespace lyrabee {

template <class T>
class Placed;

/// One world unit, in design pixels. Positions are always pixels; distances that rules give in units
/// are multiplied by this.
inline constexpr float kWorldUnit = 540;

/// Builds a popup, a list row or a guide into the node it is given. A copy is another call of it.
using Template = std::function<void(Node&)>;

/// Whether a search also looks at nodes that are not active.
enum class Search { kActiveOnly, kIncludeHidden };

/// A place in the scene tree that components hang on. The origin is the screen's centre, y points up and
/// angles run counter-clockwise. Children are drawn over their parent, later ones over earlier ones.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// The names from below the root down to this node, joined by "/".
  std::string Path() const;

  // ---- Building ----

  /// A new, empty child.
  Placed<Node> Add(std::string name);
  /// A new child with one component.
  template <class T, class... Args>
  Placed<T> Add(std::string name, Args&&... args);
  template <class T>
  Placed<T> Add(std::string name, typename T::Setup setup);
  /// A new child that stays hidden until `build` is through, so that its components wake fully wired.
  Placed<Node> Spawn(std::string name, const Template& build);

  /// On a shown node the component wakes at once.
  template <class T, class... Args>
  T& Attach(Args&&... args) {
    return static_cast<T&>(Adopt(new T(std::forward<Args>(args)...)));
  }
  template <class T>
  T& Attach(typename T::Setup setup) {
    return static_cast<T&>(Adopt(new T(std::move(setup))));
  }

  // ---- Life ----

  void SetActive(bool active);
  /// The node's own flag.
  bool IsActive() const { return active_; }
  /// Whether the node and all its ancestors are active.
  bool IsShown() const { return shown_; }
  /// Leaves the tree at once. The last hooks run, and the memory goes, at the end of the frame.
  void Destroy();
  void DestroyChildren();

  // ---- Tree ----

  Node* Parent() const { return parent_; }
  /// Becomes the last child of `parent`, and stays where and how it is on screen.
  void SetParent(Node& parent);
  /// Becomes the last child of `parent`, with the local position, rotation and scale it has now.
  void SetParentKeepingLocal(Node& parent);
  bool IsWithin(const Node& ancestor) const;

  /// A copy, so that a loop over it may add, move and destroy children.
  std::vector<Node*> Children(Search search = Search::kIncludeHidden) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 0); }

  /// Among siblings, a greater depth draws later, whatever the sibling index.
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  /// The child, or with "a/b" the grandchild, of that name; hidden ones too.
  Node* Find(std::string_view path) const;
  /// The first node of that name at any depth below.
  Node* FindDeep(std::string_view name, Search search = Search::kIncludeHidden) const;

  /// The first component of that type on this node, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// On this node or its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// On this node and all below it, parents before children.
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::kActiveOnly) const {
    std::vector<T*> found;
    for (Component* component : ComponentsInTree(search)) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  T* GetInChildren(Search search = Search::kActiveOnly) const {
    const std::vector<T*> all = GetAllInChildren<T>(search);
    return all.empty() ? nullptr : all.front();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // ---- Pose, in the parent's space ----

  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position) { position_ = position; }
  float X() const { return position_.x; }
  void SetX(float x) { position_.x = x; }
  float Y() const { return position_.y; }
  void SetY(float y) { position_.y = y; }
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = {scale, scale}; }
  /// Degrees about the x and the y axis, drawn as a squash; {0, 180} is a mirror image.
  Vec2 Turn() const { return turn_; }
  void SetTurn(Vec2 degrees) { turn_ = degrees; }
  /// Multiplies the alpha of everything on and below the node.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  /// Of the rectangle that the node's picture, text box, touch area or clip fills.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  /// Where the node's position lies in that rectangle: {0, 0} is its bottom left, {1, 1} its top right.
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  Rect LocalRect() const { return Rect::Between(-size_ * pivot_, size_ - size_ * pivot_); }
  /// Around this node's rectangle and drawing and those of its active descendants, in its own space.
  Rect ContentBounds() const;

  // ---- World space: design pixels from the screen's centre ----

  Affine LocalTransform() const;
  Affine WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 FromWorld(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

 private:
  friend class App;

  Node& AddChild(std::string name, bool active);
  Component& Adopt(Component* owned);
  std::unique_ptr<Node> Detach();
  std::vector<Component*> ComponentsInTree(Search search) const;
  void CollectComponents(Search search, std::vector<Component*>& into) const;
  /// Brings the shown flags below this node up to date, then runs the hooks that the change calls for.
  void RefreshShown();
  void MarkShown(std::vector<Component*>& changed);
  void MarkLife(Life life);
  /// Runs the last hooks of the nodes destroyed in this frame, and frees them.
  static void FreeDestroyed();

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 turn_;
  Vec2 size_;
  Vec2 pivot_{0.5, 0.5};
  float rotation_ = 0;
  /// The rotation's matrix, as last worked out.
  struct Turning {
    float degrees = 0;
    Affine rotation{};
  };
  mutable Turning turning_;
  float alpha_ = 1;
  int depth_ = 0;
  bool active_ = true;
  bool shown_ = true;
};

}  // namespace lyrabee

#include "engine/placed.h"
