#include "activities/story_folio/page_fold.h"

namespace lyrabee {
namespace {

constexpr float kStraightDown = -90;

float DirectionOf(Vec2 way) { return Degrees(std::atan2(way.y, way.x)); }

bool IsForward(UIFlipBook_MoveType turn) { return turn == UIFlipBook_MoveType::Right_To_Left; }

}  // namespace

BookShape::BookShape(int width, int height)
    : Center_Top(0, height / 2),
      Center_Bot(0, -height / 2),
      Right_Bot(width / 2, -height / 2),
      Left_Bot(-width / 2, -height / 2),
      Page_Half_Width(static_cast<float>(width) / 2),
      Page_Radius(Distance(Center_Top, Right_Bot)) {}

Vec2 BookShape::StartOf(UIFlipBook_MoveType turn) const { return IsForward(turn) ? Right_Bot : Left_Bot; }

Vec2 BookShape::EndOf(UIFlipBook_MoveType turn) const { return IsForward(turn) ? Left_Bot : Right_Bot; }

Vec2 BookShape::Calc_CornerPos(Vec2 follow) const {
  return MoveTowards(Center_Top, MoveTowards(Center_Bot, follow, Page_Half_Width), Page_Radius);
}

BookShape::FoldLine BookShape::Calc_T0_T1_Angle(Vec2 corner, Vec2 book_corner) const {
  const Vec2 middle = (corner + book_corner) / 2;
  const Vec2 way = book_corner - middle;
  Vec2 foot{middle.x - way.y * std::tan(std::atan2(way.y, way.x)), Center_Bot.y};
  const bool beyond_spine = (foot.x - Center_Bot.x) * (book_corner.x - Center_Bot.x) < 0;
  if (beyond_spine) foot.x = Center_Bot.x;
  // A corner on the bottom edge leaves no line to take a direction from: that fold is upright.
  return {foot, foot == middle ? kStraightDown : DirectionOf(foot - middle)};
}

PageFold BookShape::Fold(UIFlipBook_MoveType turn, Vec2 follow) const {
  const Vec2 corner = Calc_CornerPos(follow);
  const auto [foot, direction] = Calc_T0_T1_Angle(corner, StartOf(turn));
  PageFold fold{.corner = corner, .foot = foot};
  // The line may point up or down; either way the angle is its lean from upright.
  fold.fold_angle = direction < 0 ? direction + 90 : direction - 90;
  fold.page_angle = foot == corner ? 0 : DirectionOf(IsForward(turn) ? foot - corner : corner - foot);
  return fold;
}

}  // namespace lyrabee
