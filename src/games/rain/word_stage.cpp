/*
 * Turns a press on the touch panel into an aim, a shot and a scored answer. DragDrop moves the
 * input from TimePress to Aim to ImageMove, and an active `supportLine` is what marks that the
 * frog is aiming. ResultCheck then leads to SuccessImageMove or FailImageMove, which advance the
 * loop and deal again or end the stage. `setNum` outlasts the aim, because the answer is judged
 * from it, and UpdateQuestion clears it. Throwing the word moves, shrinks and darkens it, so
 * PutWordAway must restore it before its next use.
 */
#include "games/rain/word_stage.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Rainy {
namespace {

constexpr const char* kQuestionSound = "showExample";
constexpr const char* kShotSound = "03-02";
constexpr const char* kLandingSound = "05";
constexpr const char* kFallSound = "06";
constexpr const char* kDarkenRoutine = "CloudeText";
constexpr const char* kTaughtColor = "c00000";

constexpr double kHoldSeconds = 0.25;
/// A slide up to the first distance still aims at the middle; one of the second gives the aim up.
constexpr int kStraightSlide = GLOBAL::BASE_SCREEN_WIDTH / 20;
constexpr int kCancelSlide = GLOBAL::BASE_SCREEN_WIDTH / 6;
// An index into the sorted set points: 0 is left, 1 the middle, 2 right. The aiming therefore
// needs three choices.
constexpr int kMiddleAim = 1;
constexpr float kLeanDegrees = 7.8F;

constexpr double kFlightSeconds = 0.7;
/// The word shrinks to fit a picture cloud, and that cloud to fit the row in the sky.
constexpr float kThrownWordScale = 0.75F;
constexpr float kRisenCloudScale = 0.8F;

constexpr int kWhite = 255;
constexpr int kDarkenPerFrame = 3;
constexpr int kAsGoodAsBlack = 15;

// No line has the index -1, so ShowOnly leaves none visible.
void HideLines(const WordStageScene& scene) { ShowOnly(scene.SelectLine, -1); }

}  // namespace

// --- The intro ---

void RainyWord_Intro::SetGameInit() {
  BlockTouches(false);
  ui_.wordFrame2->SetAlpha(0);
  ui_.pond.Reset();
}

void RainyWord_Intro::OnTitleFinished() {
  log::Debug("Show End");
  ShowGuide();
}

Routine RainyWord_Intro::CoPlay() {
  // The lotus appears only when the shared intro has run to its end.
  co_await PondIntro::CoPlay();
  ui_.flower->SetActive(true);
}

// --- A question ---

RainyWord_Play::RainyWord_Play(StageParts parts, WordStageScene scene)
    : PictureStagePlay(std::move(parts), scene.pond), ui_(std::move(scene)) {
  unblock_after_sound = Unblock::kAlways;
}

void RainyWord_Play::UpdateQuestion() {
  HideLines(ui_);
  setNum.reset();
  // The same points in two orders. If the choices are dealt to points 3, 0 and 4, `btnArray` keeps
  // that order to judge the answer, and `btnNumList` becomes 0, 3, 4 for aiming from left to
  // right.
  btnNumList = btnArray = DealQuestion();
  std::ranges::sort(btnNumList);

  // Before the new text is set: a darkening still under way would replace it with black.
  PutWordAway();
  ui_.wordText->SetText(Highlighted(Target(), kTaughtColor, "FFFFFF"));
  ui_.wordText->SetActive(true);
  PlaySound(kQuestionSound);
  BlockTouches(false);
  OpenQuestion();
}

// --- Aiming ---

void RainyWord_Play::DragDrop() {
  if (!TakesTap()) return;
  // Only a press that begins on the panel starts the clock, not one that slides onto it.
  if (Input::Pressed() && Input::Selected() == ui_.touchPanel.Get()) pressTimer = 0;

  if (!ui_.supportLine->IsActive()) return TimePress();
  if (Input::Held()) return Aim();
  EndAim();
  if (setNum) return ImageMove();
  pond.frog.characterAnim->Play("State");
}

void RainyWord_Play::TimePress() {
  if (!Input::Held()) pressTimer.reset();
  if (!pressTimer) return;
  *pressTimer += Time::Delta();
  // The tolerance lets a sum of frame times count that rounding leaves a hair under the limit.
  if (*pressTimer + Time::kTolerance < kHoldSeconds) return;

  pressTimer.reset();
  // The slide is measured from where the pointer is once the hold is complete, so drifting during
  // the hold does not shift the aim.
  touchStartX = Input::Pointer().x;
  pond.frog.characterAnim->Play("Attack");
  ui_.supportLine->SetActive(true);
}

void RainyWord_Play::Aim() {
  const float slide = Input::Pointer().x - touchStartX;
  if (std::abs(slide) >= kCancelSlide) {
    EndAim();
    pond.frog.characterAnim->Play("State");
    return;
  }
  int side = 0;
  // With a base width of 1200, for example, a slide of 60 still means the middle, while 61 to the
  // right gives side 1.
  if (std::abs(slide) > kStraightSlide) side = slide > 0 ? 1 : -1;
  setNum = kMiddleAim + side;
  // Positive angles turn to the left, hence the minus: an aim to the right leans the frog by -7.8
  // degrees.
  pond.frog.character->SetRotation(-kLeanDegrees * side);
  ShowOnly(ui_.SelectLine, btnNumList[kMiddleAim + side]);
}

void RainyWord_Play::EndAim() {
  // `setNum` is left alone here, since DragDrop reads it straight afterwards to decide whether to
  // shoot.
  pressTimer.reset();
  pond.frog.character->SetRotation(0);
  ui_.supportLine->SetActive(false);
}

std::optional<int> RainyWord_Play::AimedPoint() const {
  return setNum ? std::optional(btnNumList[*setNum]) : std::nullopt;
}

void RainyWord_Play::ImageMove() {
  PlaySound(kShotSound);
  CloseQuestion();
  BlockTouches(true);
  StartRoutine(CoImageMove());
}

Routine RainyWord_Play::CoImageMove() {
  co_await pond.frog.CoAttack(ui_.tongueSetPoint->WorldPosition());
  // Compares set points, not places. An empty aim equals no number and so counts as wrong.
  ResultCheck(AimedPoint() == btnArray[answerNum]);
}

void RainyWord_Play::OnTimeOut() {
  EndAim();  // Or the next tap would end this aim, and shoot.
  ResultCheck(false);
}

// --- After the answer ---

void RainyWord_Play::ResultCheck(bool right) {
  // Leaves just the picture aimed at. Without an aim nothing matches, and all of them go.
  for (int num = 0; num < std::ssize(btnArray); ++num) Choice(num).SetActive(AimedPoint() == btnArray[num]);
  HideLines(ui_);
  PictureStagePlay::ResultCheck(right);
}

void RainyWord_Play::ThrowWord(Vec2 target) {
  // Started under a name so that PutWordAway can stop it. Darkening, flight and shrinking run side
  // by side, and the caller waits for them.
  StartRoutine(kDarkenRoutine, CloudeText());
  tween::MoveWorld(ui_.wordText->GetNode(), target, kFlightSeconds);
  tween::Scale(ui_.wordText->GetNode(), kThrownWordScale, kFlightSeconds);
}

Routine RainyWord_Play::CloudeText() {
  // A black copy fades in over the white word: the same greys as recolouring the word on every frame,
  // without typesetting and rasterising it anew each time.
  Node& shade = ui_.wordShade->GetNode();
  // Runs for 80 frames, from 255 down to 18, which takes the copy's opacity from 0 to about 0.93.
  for (int grey = kWhite; grey > kAsGoodAsBlack; grey -= kDarkenPerFrame) {
    ui_.wordShade->SetText(Highlighted(Target(), kTaughtColor, "000000"));
    shade.SetAlpha(1 - static_cast<float>(grey) / kWhite);
    co_await NextFrame();
  }
  // Black at last, without the copy's faint white rim.
  ui_.wordText->SetText(Highlighted(Target(), kTaughtColor, "000000"));
  shade.SetAlpha(0);
}

void RainyWord_Play::PutWordAway() {
  // Stopped first, or the routine would bring the black copy back on the next frame.
  StopRoutine(kDarkenRoutine);
  Node& word = ui_.wordText->GetNode();
  ui_.wordShade->GetNode().SetAlpha(0);
  word.SetActive(false);
  // After a right answer the word hangs from a picture cloud. It returns to its home here, and
  // position and scale are reset because the throw changed them.
  word.SetParentKeepingLocal(*ui_.wordTextInit);
  word.SetPosition({});
  word.SetScale(1);
}

Routine RainyWord_Play::SuccessImageMove() {
  Node& picture_cloud = Choice(answerNum);
  // Looked up before the loop advances, while Level() still belongs to this question.
  const WordClouds::Cloud& word_cloud = pond.sky_row.cloudes.at(Level());
  AddPoint();
  ShowRight();
  ShowTime();
  co_await Seconds(1);

  RePlaySound();
  ThrowWord(picture_cloud.WorldPosition());
  tween::Tint(*pond.wordBTNs.pictures[answerNum], kTransparent, 1.0 / 3);
  co_await Seconds(1);

  PlaySound(kLandingSound);
  // The flight of 0.7 s ended during the wait above, so the word is at rest when it joins the
  // cloud, which then carries it up.
  ui_.wordText->GetNode().SetParent(picture_cloud);
  co_await Seconds(0.5);

  tween::MoveWorld(picture_cloud, word_cloud.cloudePoint->WorldPosition(), kFlightSeconds);
  tween::Scale(picture_cloud, kRisenCloudScale, kFlightSeconds);
  // The loop has not moved on yet, so only a win in the replay phase counts here.
  if (IsWon()) ui_.touchPanel->SetActive(false);
  pond.frog.characterAnim->Play(IsWon() ? "Success" : "Grate");
  co_await Seconds(1);

  PutWordAway();
  word_cloud.label->SetText(Highlighted(Target(), kTaughtColor, "000000"));
  word_cloud.node->SetActive(true);
  loop.Advance();
  if (IsWon()) {
    co_await CoWin();
  } else {
    UpdateQuestion();
  }
}

Routine RainyWord_Play::FailImageMove() {
  // When time has run out the word stays on the lotus. The timer is refilled only further down, as
  // this test needs its old value.
  if (const auto aimed = AimedPoint(); aimed && timer > 0) {
    ThrowWord(pond.setPoints[*aimed]->WorldPosition());
    co_await Seconds(1);
    PlaySound(kFallSound);
    // Height 0 is that of the word's home, so it drops to the level of the lotus, below the
    // picture it was thrown at.
    tween::MoveY(ui_.wordText->GetNode(), 0, 0.8, {.ease = Ease::kOutBounce});
    co_await Seconds(1.5);
  }
  PutWordAway();

  RefillTimer();
  TakeHearts();
  ShowTryAgain();
  pond.wordBTNs.animator->Play("End");
  loop.Advance();
  pond.frog.characterAnim->Play(IsLost() ? "Fail2" : "incorrect");
  co_await Seconds(1.3);
  if (IsLost()) {
    co_await CoLose();
  } else {
    UpdateQuestion();
  }
}

// --- The end ---

Routine RainyWord_Play::CoWin() {
  pond.wordBTNs.SetShown(false);
  co_await Seconds(0.5);
  pond.sky_row.Sink();
  co_await Seconds(0.5);
  co_await CoRain();
  co_await Seconds(3);

  AddBonus();
  ShowComplete();
  co_await Seconds(3);
  HideControls();
  ReportWin(RetryUnderFade());
}

Routine RainyWord_Play::CoLose() {
  pond.wordBTNs.SetShown(false);
  tween::Fade(*ui_.wordFrame2, 1, 1);
  // Lets the flower finish wilting before the storm begins.
  co_await Seconds(1);
  co_await CoStorm(3, 1.0 / 3, RetryUnderFade());
}

}  // namespace lyrabee::Rainy
