/*
 * Moves the scenery past a skier who stays in place: mountains drift apart, trees run at a set
 * speed, and an arch marks each end of the run. A run goes from `fn_init` to `fn_moveBG`, may be
 * stopped and resumed, and closes with `completeStage`. The two mountain tweens are kept because
 * stopping and resuming act on them.
 */
#include "games/ski/slope.h"

#include "engine/animation/animator.h"

namespace lyrabee::gameSki {
namespace {

constexpr float kMountainEndX = 960;
constexpr double kMountainSeconds = 60;
constexpr double kArchSeconds = 4;
constexpr float kPassedArchY = -1130;
constexpr float kPassedArchScale = 1.2F;
constexpr Vec2 kFarArchPlace{0, 60};
constexpr float kFarArchScale = 0.1F;

Tween DriftApart(Node& mountains, float x) {
  // The drift repeats without end, so an earlier one has to be cancelled before each new
  // question's run, or two would pull at the same node.
  tween::Cancel(mountains);
  return tween::Move(mountains, {x, 0}, kMountainSeconds, {.passes = tween::kForever});
}

}  // namespace

void bgObjectControlScript::fn_init() {
  ui_.objEndPoint->SetActive(false);
  ui_.objStartPoint->SetActive(true);
  ui_.objLeftMont->SetX(-mountain_x_);
  ui_.objRightMont->SetX(mountain_x_);
  ui_.treeAnim->SetSpeed(0);
}

void bgObjectControlScript::fn_moveBG(Component& tracking) {
  moveLeftMont = DriftApart(*ui_.objLeftMont, -kMountainEndX);
  moveRightMont = DriftApart(*ui_.objRightMont, kMountainEndX);
  tween::MoveY(*ui_.objStartPoint, kPassedArchY, kArchSeconds);
  // Scale and move last the same four seconds, and steering is enabled from the end of this one.
  tween::Scale(*ui_.objStartPoint, kPassedArchScale, kArchSeconds,
               {.then = {this, &bgObjectControlScript::OnStartPassed, Ref(tracking)}});
  ui_.treeAnim->SetSpeed(1);
}

void bgObjectControlScript::OnStartPassed(Ref<Component> tracking) {
  ui_.objStartPoint->SetScale(1);
  // Back in its first place but hidden, the arch is ready for the next `fn_init` to show it.
  ui_.objStartPoint->SetPosition(arch_place_);
  ui_.objStartPoint->SetActive(false);
  tracking->SetEnabled(true);
}

void bgObjectControlScript::PauseMountains(bool paused) const {
  moveLeftMont.SetPaused(paused);
  moveRightMont.SetPaused(paused);
}

void bgObjectControlScript::fn_stopBG() {
  PauseMountains(true);
  ui_.treeAnim->SetSpeed(0);
}

void bgObjectControlScript::fn_resumeBG(float speed) {
  PauseMountains(false);
  // The speed reaches the trees alone; the mountains go on at their old pace.
  ui_.treeAnim->SetSpeed(speed);
}

Routine bgObjectControlScript::completeStage() {
  Node& arch = *ui_.objEndPoint;
  // The arch's resting place is read before it is sent to the horizon, since it is also where the
  // approach ends.
  const Vec2 place = arch.Position();
  arch.SetPosition(kFarArchPlace);
  arch.SetScale(kFarArchScale);
  arch.SetActive(true);
  tween::Scale(arch, 1, kArchSeconds, {.ease = Ease::kInQuad});
  // The scale runs alongside for the same time, so waiting for the move covers both. Halfway
  // through, the arch has come a quarter of the way.
  co_await tween::Move(arch, place, kArchSeconds, {.ease = Ease::kInQuad});
}

}  // namespace lyrabee::gameSki
