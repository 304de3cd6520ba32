/*
 * Finds what is on the screen right now by walking the node tree from the app's root. A target
 * becomes a filter; the walker hands the transform, clipping window and fading down the tree, and
 * the visible area back up. Each match is described and then probed with hit tests for a point
 * where a press arrives. Nothing is kept between searches, so a result is a snapshot that goes
 * stale once the nodes move.
 */
#include "driver/visible_nodes.h"

#include <algorithm>
#include <functional>
#include <span>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/animation/puppet.h"
#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace lyrabee::driver {
namespace {

constexpr Rect kScreen = Rect::Between({}, kDesignSize);
// World coordinates start in the middle with y upwards. The flip comes first and the shift second,
// so a point 100 above the middle lands 100 pixels higher on the screen, at a smaller y.
constexpr Affine kScreenFromWorld = Affine::Translation(kDesignSize / 2) * Affine::Scaling({1, -1});

using Filter = std::function<bool(const Node&)>;

template <class T>
const T* Enabled(const Node& node) {
  const T* component = node.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

std::optional<std::string> TextOf(const Node& node) {
  const auto* label = Enabled<Label>(node);
  return label ? std::optional(label->PlainText()) : std::nullopt;
}

std::string PictureOf(const Node& node) {
  if (const auto* puppet = Enabled<Puppet>(node)) return puppet->ArtName();
  const auto* picture = Enabled<lyrabee::Picture>(node);
  return picture ? picture->GetArt().Name() : "";
}

// "Card*" matches "Card" as well as "Card 2", and "*" alone matches every name. A star anywhere
// but at the end is an ordinary character.
bool NameMatches(std::string_view name, std::string_view pattern) {
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

/// An empty one among `names` stands for any number of nodes.
bool PathEndsWith(const Node* node, std::span<const std::string> names) {
  if (names.empty()) return true;
  // The root has no parent and never matches a name, so patterns start below it.
  if (!node || !node->Parent()) return false;
  const auto earlier = names.first(names.size() - 1);
  // The empty name either stands for no node, or swallows this one and tries the parent. For
  // "Result//Next" on Result/Panel/Next, Panel is swallowed and then Result matches.
  if (names.back().empty()) return PathEndsWith(node, earlier) || PathEndsWith(node->Parent(), names);
  return NameMatches(node->Name(), names.back()) && PathEndsWith(node->Parent(), earlier);
}

const Node* NodeHitAt(Vec2 point) {
  const Pressable* hit = Input::HitTest(WorldFromTopLeft(point));
  return hit ? &hit->GetNode() : nullptr;
}

/// Looks in the visible part of a node for a point at which a press reaches it.
void Aim(VisibleNode& seen, const Node& node, const Rect& visible) {
  // The middle remains the answer when no probe succeeds, with `reachable` still false.
  seen.point = visible.Centre();
  const bool takes_presses = Enabled<Pressable>(node) != nullptr;
  // Nine probes, the middle first. In an area 100 wide and 50 high they start at (50, 25), (20,
  // 25) and (80, 25).
  for (const float down : {0.5F, 0.2F, 0.8F}) {
    for (const float across : {0.5F, 0.2F, 0.8F}) {
      const Vec2 point = visible.Min() + visible.Size() * Vec2{across, down};
      const Node* hit = NodeHitAt(point);
      if (!hit) continue;
      // A disabled button is not reached through the panel that it lies on.
      const bool through_parent = !node.Get<Pressable>() && node.IsWithin(*hit);
      // A node that takes presses counts only if it is hit itself. Any other may be reached
      // through a node below it, or through one above if it has no pressable of its own: a label
      // on a button is reachable, but not pressable.
      if (hit != &node && (takes_presses || !(through_parent || hit->IsWithin(node)))) continue;
      seen.point = point;
      seen.reachable = true;
      seen.pressable = takes_presses;
      return;
    }
  }
}

/// Walks the tree in drawing order. Only the nodes that pass the filter are described, since waiting for a
/// target does this in every frame.
class Walker {
 public:
  explicit Walker(Filter filter) : filter_(std::move(filter)) {}

  // Works only on a temporary walker, because it moves the results out.
  std::vector<VisibleNode> Walk() && {
    for (const Node* child : ChildrenInDrawOrder(App::Root()))
      Visit(*child, kScreenFromWorld, kScreen, false);
    return std::move(found_);
  }

 private:
  /// Returns what is visible of the node and those below it.
  Rect Visit(const Node& node, const Affine& parent_to_screen, const Rect& window, bool faded) {
    const Affine to_screen = parent_to_screen * node.LocalTransform();
    // A node flattened to nothing hides its whole subtree, which inherits the transform.
    if (to_screen.Determinant() == 0) return {};
    faded = faded || node.Alpha() <= 0;
    const auto* graphic = Enabled<Graphic>(node);
    const bool takes_presses = Enabled<Pressable>(node) != nullptr;
    const Rect box = to_screen.Bounds(node.LocalRect());
    // A node that takes presses keeps its full box, if it has one, even where its graphic draws
    // less.
    const Rect own =
        graphic && !(takes_presses && !box.Empty()) ? to_screen.Bounds(graphic->DrawnRect()) : box;

    // A node is described after its children, as its rectangle may depend on theirs, yet it lies
    // behind them. Inserting at this remembered place keeps the list ordered from back to front.
    const std::size_t place = found_.size();
    // A clip panel narrows the window for the nodes below it, not for itself.
    const Rect inner = Enabled<ClipPanel>(node) ? window.Intersection(box) : window;
    Rect below;
    for (const Node* child : ChildrenInDrawOrder(node))
      below = below.Union(Visit(*child, to_screen, inner, faded));

    // A touch area is there for the finger even where there is nothing for the eye.
    if (faded && !takes_presses) return {};
    const Rect rect = own.Empty() && !below.Empty() ? below : own;
    // A rectangle without area has nothing to overlap with, so its centre decides.
    const bool on_screen =
        rect.Empty() ? !window.Empty() && window.Contains(rect.Centre()) : rect.Overlaps(window);
    // Children may reach into the window from a parent outside it, so their area is still passed
    // up.
    if (!on_screen) return below;
    const Rect visible = rect.Empty() ? rect : rect.Intersection(window);
    if (filter_(node)) found_.insert(found_.begin() + std::ptrdiff_t(place), Describe(node, rect, visible));
    return below.Union(visible);
  }

  static VisibleNode Describe(const Node& node, const Rect& rect, const Rect& visible) {
    VisibleNode seen{.path = node.Path(), .rect = rect, .text = TextOf(node), .picture = PictureOf(node)};
    if (const auto* animator = node.Get<Animator>()) seen.state = animator->State();
    Aim(seen, node, visible);
    return seen;
  }

  Filter filter_;
  std::vector<VisibleNode> found_;
};

// Applied to both the wanted text and the label, so a line break on either side equals a space.
std::string OnOneLine(std::string_view label) { return text::ReplaceAll(label, "\n", " "); }

}  // namespace

std::vector<VisibleNode> Target::FindAll() const {
  switch (kind_) {
    case Kind::kPath:
      return Walker(
                 [names = text::Split(name_, '/')](const Node& node) { return PathEndsWith(&node, names); })
          .Walk();
    case Kind::kText:
      return Walker([wanted = OnOneLine(name_)](const Node& node) {
               const std::optional<std::string> label = TextOf(node);
               return label && OnOneLine(*label) == wanted;
             })
          .Walk();
    case Kind::kPicture:
      return Walker([this](const Node& node) {
               const std::string picture = PictureOf(node);
               // Without the check for an empty name, the pattern "*" would match nodes that show
               // no picture.
               return !picture.empty() && NameMatches(picture, name_);
             })
          .Walk();
    case Kind::kPoint:
      break;
  }
  // A point on the screen counts as reachable without a hit test; one outside matches nothing.
  if (!kScreen.Contains(point_)) return {};
  return {{.rect = Rect::Around(point_, {}), .reachable = true, .point = point_}};
}

std::optional<VisibleNode> Target::Find() const {
  const std::vector<VisibleNode> all = FindAll();
  if (all.empty()) return std::nullopt;
  // Matches run from back to front, so the search goes backwards. If the two rear ones of three
  // are reachable, the second is returned; if none is, the third.
  const auto reachable =
      std::find_if(all.rbegin(), all.rend(), [](const VisibleNode& node) { return node.reachable; });
  return reachable == all.rend() ? all.back() : *reachable;
}

std::string Target::Describe() const {
  switch (kind_) {
    case Kind::kPath:
      return name_;
    case Kind::kText:
      return '"' + name_ + '"';
    case Kind::kPicture:
      return "the picture " + name_;
    case Kind::kPoint:
      break;
  }
  // The format drops needless zeros, so the point (960, 700) reads "960,700".
  return fmt::format("{:g},{:g}", point_.x, point_.y);
}

std::string PathHitAt(Vec2 point) {
  const Node* hit = NodeHitAt(point);
  return hit ? hit->Path() : "";
}

}  // namespace lyrabee::driver
