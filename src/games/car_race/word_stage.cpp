/*
 * Runs the word stage, where a drag moves a light through the dark and the bubbles it reaches can
 * be tapped. UpdateQuestion centres the light, deals the pictures and lets the dark rise; DragDrop
 * pans the light and ButtonCheck enables the bubbles to match. A tap closes the question at once,
 * CoImageMove brings light and car to the bubble, and only then is the answer judged. Both
 * outcomes lift the dark and go on to EarlyDirectionMove or to an ending.
 */
#include "games/car_race/word_stage.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/car_race/torch.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Racing {
namespace {

constexpr const char* kSirenSound = "3";
constexpr const char* kQuestionSound = "showExample";
constexpr const char* kCaughtSound = "11";
constexpr const char* kBombSound = "6";

constexpr float kMiddleLaneReach = 590;
constexpr double kDuskSeconds = 1;
constexpr float kPunchScale = 1.5F;
/// By the side of the road, from the left.
constexpr std::array kChaseStates = {"LeftEndCar", "EndCar", "RightEndCar"};

}  // namespace

// --- The intro ---

void RacingWord_Intro::SetGameInit() {
  ui_.ending.Hide();
  ui_.resultAnim->Play("New State");
  for (const auto& card : ui_.resultCards) card.node->SetActive(false);
  ui_.playerCar->HideCars();
  ui_.bubbleBTNs.SetShown(false);
}

Routine RacingWord_Intro::CoPatrol() {
  ui_.playerCar->StartCar();
  co_await Seconds(kStartCarSeconds);
  ShowGuide();
}

// --- A question ---

RacingWord_Play::RacingWord_Play(StageParts parts, WordStageScene scene)
    : WordStagePlay(std::move(parts)), ui_(std::move(scene)) {
  // This class handles the touch block itself: ImageMove sets it, and UpdateQuestion lifts it once
  // the next question is laid out.
  unblock_after_sound = Unblock::kNever;
}

void RacingWord_Play::OnAttach() {
  for (int num = 0; const auto& bubble : ui_.bubbleBTNs.buttons) {
    bubble->SetOnClick({this, &RacingWord_Play::ImageMove, num++});
  }
}

Node& RacingWord_Play::Bubble(int num) const { return ui_.bubbleBTNs.buttons[num]->GetNode(); }
int RacingWord_Play::SideOfBubble(int num) const { return SideOf(Bubble(num).X(), kMiddleLaneReach); }

void RacingWord_Play::SetInit() {
  log::Debug("start 싸이렌");
  PlaySound(kSirenSound);
  ui_.wordPanelAnim->Play("Show");
  ui_.wordPanelText->SetText({});
  StartRoutine(EarlyDirectionMove());
}

Routine RacingWord_Play::EarlyDirectionMove() {
  co_await NextFrame();
  ui_.playerCar->Play("Idle");
  UpdateQuestion();
}

void RacingWord_Play::UpdateQuestion() {
  ui_.playerCar->Steer(0);
  ui_.BlackPanel->SetOffset({});
  // The anchor holds an offset from before the reset. With the pointer still down, it would pull
  // the light away from the centre again.
  anchor_.reset();
  ButtonCheck();
  // Not awaited, so the pictures are dealt while the dark still rises; playState turns to PLAY
  // only when it is fully up.
  StartRoutine(ShowBlackPanel());

  SelectQuestion();
  DealPictures(ui_.bubbleBTNs.pictures);
  for (int num = 0; const auto& points : ui_.btnSetPoints) {
    Bubble(num++).SetPosition(Random::Pick(points)->Position());
  }
  const WordStageScene::ResultCard& card = ui_.resultCards.at(Level());
  card.resultIcon->SetArt(Target().spWordImg);
  // Stays on through the later questions until the intro's SetGameInit, so the cards gather as the
  // stage goes on.
  card.node->SetActive(true);

  PlaySound(kQuestionSound);
  ui_.bubbleBTNs.SetShown(true);
  ui_.bubbleBTNs.animator->Play("Show");
  ui_.wordPanelText->SetText(Highlighted(Target(), "c00000", "000000"));
  BlockTouches(false);
}

Routine RacingWord_Play::ShowBlackPanel() {
  co_await tween::Fade(ui_.BlackPanel->GetNode(), 1, kDuskSeconds);
  StartHint();
  playState = PlayState::PLAY;
}

void RacingWord_Play::HideBlackPanel() { tween::Fade(ui_.BlackPanel->GetNode(), 0, kDuskSeconds); }

// --- The search ---

void RacingWord_Play::DragDrop() {
  if (!Input::Held()) return anchor_.reset();
  // A press that came before the dark was up counts from here.
  if (!anchor_) anchor_ = Anchor{.rect = ui_.BlackPanel->Offset(), .oldPos = Input::Pointer()};
  // Reckoned from where the press began, not from the last frame. A drag far past the limit leaves
  // the light at the limit until the pointer has come back within range.
  ui_.BlackPanel->SetOffset(Torch::Panned(anchor_->rect, Input::Pointer() - anchor_->oldPos));
  ButtonCheck();
}

void RacingWord_Play::ButtonCheck() {
  for (int num = 0; const auto& bubble : ui_.bubbleBTNs.buttons) {
    // At offset x 0 only the middle bubble is enabled, at 0.1 the left and middle ones, at 0.28
    // only the left.
    bubble->SetEnabled(Torch::Reaches(ui_.BlackPanel->Offset(), num++));
  }
}

void RacingWord_Play::ImageMove(int num) {
  if (!TakesTap()) return;
  BlockTouches(true);
  PlaySound(kTouchSound);
  CloseQuestion();
  StartRoutine(CoImageMove(num));
}

Routine RacingWord_Play::CoImageMove(int num) {
  // A bubble can be tapped at the very edge of the light, where nothing of what follows would be seen.
  ui_.BlackPanel->TurnTo(Bubble(num).Position(), 0.5);
  co_await ui_.playerCar->Steer(SideOfBubble(num));
  Judge(num == answerNum);
  StartRoutine(num == answerNum ? SuccessImageMove(num) : FailImageMove(num));
}

// --- After the answer ---

Routine RacingWord_Play::SuccessImageMove(int num) {
  Picture& thief = *ui_.thieves[num];
  PlaySound(kSirenSound);
  thief.SetTint({0, 0, 0});
  tween::Tint(thief, kWhite, 1);
  co_await Seconds(2);

  tween::Scale(Bubble(num), kPunchScale, 1, {.ease = Ease::kPunch});
  AddPoint();
  ShowRight();
  co_await Seconds(1.7);
  RePlaySound();
  co_await Seconds(1);

  ui_.bubbleBTNs.animator->Play("End");
  HideBlackPanel();
  co_await Seconds(0.5);
  // The side runs from -1 to 1, so adding 1 gives the index: a bubble at x -610 yields 0 and with
  // it "LeftEndCar".
  ui_.playerCar->Play(kChaseStates.at(SideOfBubble(num) + 1));
  PlaySound(kDriveOffSound);
  co_await Seconds(1.5);

  // Otherwise the thief would still show at this bubble in the next round, whatever the answer
  // there.
  thief.SetTint(kTransparent);
  loop.Advance();
  StartRoutine(IsWon() ? CoWin() : EarlyDirectionMove());
}

Routine RacingWord_Play::FailImageMove(int num) {
  TakeHearts();
  ShowTryAgain();
  co_await Seconds(0.3);
  Bubble(num).SetActive(false);
  co_await Seconds(0.3);

  PlaySound(kBombSound);
  // The bubble is switched off by now, but its position still tells where the bomb goes.
  ui_.bomb->GetNode().SetPosition(Bubble(num).Position());
  ui_.bomb->Play("bomb");
  ui_.playerCar->Play("Fail");
  co_await Seconds(2);

  loop.Advance();
  HideBlackPanel();
  co_await Seconds(1);
  // CoWin hides the sign itself and CoLose does not, so a loss does it here; after other misses
  // the sign stays up for the next word.
  if (IsLost()) ui_.wordPanelAnim->Play("Hide");
  ui_.bubbleBTNs.animator->Play("End");
  co_await Seconds(0.5);
  StartRoutine(IsLost() ? CoLose() : EarlyDirectionMove());
}

// --- The end ---

Routine RacingWord_Play::CoWin() {
  ui_.wordPanelAnim->Play("Hide");
  co_await Seconds(0.5);
  PlaySound(kCaughtSound);
  ui_.resultAnim->Play("Result");
  co_await Seconds(3);
  AddBonus();
  co_await CoComplete();
  ReportWin(RetryUnderFade());
}

Routine RacingWord_Play::CoLose() {
  DropScore();
  HideControls();
  ui_.ending.Show();
  PlaySound(kSirenSound);
  co_await Seconds(3);
  ReportLoss(RetryUnderFade());
}

}  // namespace lyrabee::Racing
