#pragma once

#include "engine/node.h"

namespace lyrabee {

/// Places the active children of its node: when it is enabled or shown, and on `Reposition`.
class Layout : public Component {
 public:
  virtual void Reposition() = 0;

 protected:
  /// A live layout does so in every frame, until it is disabled.
  explicit Layout(bool live) : live_(live) {}

  void OnEnable() override { due_ = true; }
  void OnLateUpdate() override {
    if (std::exchange(due_, false) || live_) Reposition();
  }

 private:
  bool live_;
  bool due_ = false;
};

/// Equal cells, filled from left to right and then downwards.
class Grid : public Layout {
 public:
  struct Setup {
    Vec2 cell;
    /// 0 keeps all in one row.
    int columns = 0;
    /// Where the node stands between the outermost cells' centres: {0, 1} is on the first cell.
    Vec2 pivot{0.5, 0.5};
    /// Orders the children by where they stand instead of by sibling index, as dragging needs.
    bool sort_by_x = false;
    bool live = false;
  };
  explicit Grid(Setup setup) : Layout(setup.live), setup_(setup) {}

  Vec2 Cell() const { return setup_.cell; }
  /// The active children, in the order of their cells.
  std::vector<Node*> Items() const;
  void Reposition() override;

 private:
  Setup setup_;
};

/// One row or column of children, each taking the room of what it shows.
class Table : public Layout {
 public:
  struct Setup {
    float gap = 0;
    bool vertical = false;
    /// Where the node stands along the table: 0 at its beginning, 1 at its end.
    float pivot = 0.5;
    bool live = false;
  };
  explicit Table(Setup setup) : Layout(setup.live), setup_(setup) {}

  void Reposition() override;

 private:
  Setup setup_;
};

}  // namespace lyrabee
