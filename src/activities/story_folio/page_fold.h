#pragma once

#include "base/geometry.h"

namespace lyrabee {

enum class UIFlipBook_MoveType {
  Right_To_Left,  ///< Forward.
  Left_To_Right,
};

/// How a page lies while one of its bottom corners is held. Angles are in degrees.
struct PageFold {
  Vec2 corner;
  /// Where the fold meets the book's bottom edge.
  Vec2 foot;
  /// Of the fold, from upright.
  float fold_angle = 0;
  /// Of the page's other side, about the corner.
  float page_angle = 0;
};

/// The geometry of an open book, in pixels from its centre.
struct BookShape {
  BookShape() = default;
  BookShape(int width, int height);

  /// The book's corner that a turn lifts, and the one that it lays it on.
  Vec2 StartOf(UIFlipBook_MoveType turn) const;
  Vec2 EndOf(UIFlipBook_MoveType turn) const;

  /// The nearest that a corner can get to `follow` without tearing the page from the spine.
  Vec2 Calc_CornerPos(Vec2 follow) const;
  PageFold Fold(UIFlipBook_MoveType turn, Vec2 follow) const;

  Vec2 Center_Top;
  Vec2 Center_Bot;
  Vec2 Right_Bot;
  Vec2 Left_Bot;
  /// The width of one page, and its diagonal.
  float Page_Half_Width = 0;
  float Page_Radius = 0;

 private:
  struct FoldLine {
    Vec2 foot;
    float direction;
  };

  /// The fold is the perpendicular bisector of the lifted corner and its place of rest.
  FoldLine Calc_T0_T1_Angle(Vec2 corner, Vec2 book_corner) const;
};

}  // namespace lyrabee
