#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"

// What can be seen on the screen. Everything here is in design pixels from the top left.

namespace lyrabee::driver {

/// A node that is shown, and not faded out, shrunk to nothing, off the screen or clipped away.
struct VisibleNode {
  std::string path;
  /// For a node without a size of its own, around what is visible below it.
  Rect rect;
  std::optional<std::string> text;  ///< Of its label, without markup.
  std::string picture;              ///< The name of what it shows: "word:cat".
  std::string state;                ///< Of its animator.
  /// It takes presses, and nothing covers it.
  bool pressable = false;
  /// A press at `point` goes to this node, to one above it or to one below it.
  bool reachable = false;
  /// Where a finger would go: the middle, or else a part that is not covered.
  Vec2 point;

  /// The last name of the path.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

/// Something to wait for or to point at.
class Target {
 public:
  /// The end of a node's path, in whole names: "Cards/Card 2". With "Result//Next", any number of names may
  /// stand between the two; a "*" at the end of a name stands for any rest: "Cards/Card*".
  Target(std::string path) : kind_(Kind::kPath), name_(std::move(path)) {}
  Target(const char* path) : Target(std::string(path)) {}
  Target(Vec2 point) : kind_(Kind::kPoint), point_(point) {}
  /// Where the node was when it was seen.
  Target(const VisibleNode& node) : Target(node.point) {}

  /// A label with exactly this text; line breaks count as spaces.
  static Target Text(std::string text) { return {Kind::kText, std::move(text)}; }
  /// A node that shows the picture of this name; "word:*" is any word's.
  static Target Picture(std::string name) { return {Kind::kPicture, std::move(name)}; }
  static Target Anything() { return "*"; }

  /// The matching nodes, from the back to the front. A point matches as one node without a path.
  std::vector<VisibleNode> FindAll() const;
  /// The frontmost match that is reachable, or else the frontmost.
  std::optional<VisibleNode> Find() const;

  /// For messages.
  std::string Describe() const;

 private:
  enum class Kind { kPath, kText, kPicture, kPoint };

  Target(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

  Kind kind_;
  std::string name_;
  Vec2 point_;
};

/// The path of the node that a press at this point would go to; empty for none.
std::string PathHitAt(Vec2 point);

}  // namespace lyrabee::driver
