/*
 * Lights one tube for each call of `AddTube` and at the end flies them all to the diver; the
 * flight moves, scales and fades the grid cells, which `ResetTube` must restore before the row is
 * used again.
 */
#include "games/underwater/tube_row.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"

namespace lyrabee::UnderWater {
namespace {

constexpr Color kEmpty{0.5F, 0.5F, 0.5F};

Node& CellOf(const TweenSpriteSize& tube) { return *tube.GetNode().Parent(); }
void Paint(const TweenSpriteSize& tube, Color tint) { tube.GetNode().Get<Picture>()->SetTint(tint); }

}  // namespace

void UnderWater_Tube_Group::ResetTube() {
  CurTubeCount = 0;
  for (const auto& tube : ui_.arTubes) {
    CellOf(*tube).SetScale(1);
    CellOf(*tube).SetAlpha(1);
    Paint(*tube, kEmpty);
  }
  ui_.gridTubes->Reposition();
}

void UnderWater_Tube_Group::AddTube() {
  // Keeps the index below inside the array once all three are filled.
  if (IsCheckClear()) return;
  TweenSpriteSize& tube = *ui_.arTubes[CurTubeCount++];
  Paint(tube, kWhite);
  tube.Play();
}

Routine UnderWater_Tube_Group::CoFinishMotion(Vec2 character_pos) const {
  for (const auto& tube : ui_.arTubes) {
    Node& cell = CellOf(*tube);
    // The fade starts halfway through the flight and ends with it at 0.6 seconds, so the tube
    // vanishes on arrival.
    tween::Fade(cell, 0, 0.3, {.delay = 0.3});
    tween::MoveWorld(cell, character_pos, 0.6, {.ease = Ease::kInBack});
    tween::Scale(cell, 1.5F, 0.1, {.ease = Ease::kOutSine});
    tween::Scale(cell, Vec2{2, 1}, 0.2, {.ease = Ease::kOutSine, .delay = 0.1});
    co_await Seconds(0.2);
  }
}

}  // namespace lyrabee::UnderWater
