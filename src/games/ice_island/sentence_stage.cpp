/*
 * Runs the sentence stage: the intro opens the cracks and brings in the penguin, and the play
 * panel then deals one sentence after another. An answer leads to CSuccess or CFail, and both end
 * in CinitTrainEndMove, which picks the next question, the win or the loss. iceBreakCount ties
 * right answers to cracks, so that each one mends the next crack in the list.
 */
#include "games/ice_island/sentence_stage.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/widgets/picture.h"

namespace lyrabee::IceLand {
namespace {

constexpr const char* kBlocksSound = "01";
constexpr const char* kSnapSound = "02";
constexpr const char* kWrongSound = "03";
constexpr const char* kRightSound = "05";
constexpr const char* kBreakUpSound = "09";
constexpr const char* kMendSound = "FixCrack";
constexpr const char* kJumpSound = "Jump";

// Grows from the present fill amount, so it shows nothing unless the picture was emptied before,
// as SetGameInit does.
void fn_fillImg(Picture& image, double seconds) {
  tween::Value(image.GetNode(), image.FillAmount(), 1, seconds, {&image, &Picture::SetFillAmount});
}

}  // namespace

// --- The intro ---

void IceLandSentence_Intro::SetGameInit() {
  ui_.characterAnim->SetActive(false);
  ui_.BG->SetY(kShoreTitleY);
  ui_.cracks.Hide();
  for (const auto& crack : ui_.objFailCrackList) crack->SetFillAmount(0);
}

Routine IceLandSentence_Intro::CoPlay() {
  log::Debug("coPlay!!!");
  co_await tween::MoveY(*ui_.BG, kShorePlayY, 1);
  co_await ui_.cracks.Open(parts.actionSoundManager);
  ui_.characterAnim->SetActive(true);
  ui_.characterAnim->Play("ShowCharacter");
  co_await Seconds(ui_.characterAnim->Length() + 0.5);
  // The shared part of the intro comes last, when the shore, the cracks and the penguin are in
  // place.
  co_await StageIntro::CoPlay();
}

// --- A question ---

void IceLandSentence_Play::SetInit() {
  // A new run mends from the first crack again.
  iceBreakCount = 0;
  UpdateQuestion();
}

void IceLandSentence_Play::UpdateQuestion() {
  StartHint();
  DealSentence();
  ui_.BTNAnim->Play("ShowIce");
  OpenQuestion();
  RePlaySound();
  PlaySound(kBlocksSound);
}

void IceLandSentence_Play::OnDrop(bool placed) {
  if (placed) PlaySound(kSnapSound);
}

// --- After the answer ---

Routine IceLandSentence_Play::CSuccess() {
  co_await Seconds(0.2);
  AddPoint();
  PlaySound(kRightSound);
  ShowRight();
  ui_.characterAnim->Play("smileCharacter");
  co_await Seconds(2);

  ui_.characterAnim->Play("sentenceIdle");
  co_await CoRePlaySound();
  // Runs alongside this routine. It needs 1.5 s and then 0.3 s for the crack to fade, which fits
  // into the 2.2 s waited here, so the blocks are put away before the next sentence is dealt.
  StartRoutine(CoIceBreakFix());
  co_await Seconds(2.2);
  co_await CinitTrainEndMove();
}

Routine IceLandSentence_Play::CoIceBreakFix() {
  for (const auto& blank : pieces->Blanks()) blank->SetActive(false);
  ui_.BTNAnim->Play("MiniIce");
  // `at` throws past the last point, so a run can't hold more right answers than there are cracks
  // to mend.
  const Vec2 crack = ui_.iceBreakSetPoint.at(iceBreakCount)->WorldPosition();
  for (const auto& piece : pieces->Pieces()) tween::MoveWorld(piece.image->GetNode(), crack, 1);
  // Longer than the blocks' way to the crack and their shrinking, which take 1 s each.
  co_await Seconds(1.5);

  pieces->HideAll();
  PlaySound(kMendSound);
  ui_.cracks.Mend(iceBreakCount);
  log::Debug("iceBreakCount! : {}", iceBreakCount);
  // Counted up last, because the target point and the crack to mend must have the same index.
  ++iceBreakCount;
}

Routine IceLandSentence_Play::CFail() {
  co_await Seconds(0.2);
  TakeHearts();
  ShowTryAgain();
  PlaySound(kWrongSound);
  ui_.characterAnim->Play("CryCharacter");
  co_await Seconds(1.5);
  ui_.characterAnim->Play("sentenceIdle");
  co_await CinitTrainEndMove();
}

Routine IceLandSentence_Play::CinitTrainEndMove() {
  co_await Seconds(1);
  loop.Advance();
  // The loop has moved on before either test, and a loss goes before a win.
  if (IsLost()) {
    StartRoutine(CoLose());
  } else if (IsWon()) {
    StartRoutine(CoWin());
  } else {
    UpdateQuestion();
  }
}

// --- The end ---

Routine IceLandSentence_Play::CoWin() {
  ui_.characterAnim->Play("JumpCharacter");
  PlaySound(kJumpSound);
  co_await Seconds(ui_.BTNAnim->Length() + 0.5);
  PlaySound(kRightSound);
  AddBonus();
  co_await CoComplete();
  ReportWin(RetryAtOnce());
}

Routine IceLandSentence_Play::CoLose() {
  pieces->HideAll();
  // Cracks mended in this run must gape again too, so all are cleared and then opened afresh.
  ui_.cracks.MendAll();
  // The fades end by hiding their parts after 0.3 s. Opening sooner would let them hide a crack
  // that has just appeared.
  co_await Seconds(0.5);
  co_await ui_.cracks.Open(parts.actionSoundManager);

  PlaySound(kBreakUpSound);
  ui_.characterAnim->Play("CryCharacter");
  for (const auto& crack : ui_.objFailCrackList) fn_fillImg(*crack, 2);
  // The breaks fill side by side in 2 s, and then stay in view for 2 s more.
  co_await Seconds(4);
  DropScore();
  HideControls();
  ReportLoss(RetryAtOnce());
}

}  // namespace lyrabee::IceLand
