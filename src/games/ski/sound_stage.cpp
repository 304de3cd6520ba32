/*
 * Runs one listening question after another. `SetQuestion` deals the words to the lanes while they
 * are hidden, and `fn_play` shows them and reads the word. A drop within reach starts `CoJump`,
 * which plays out the answer and hands over to `nextStep`, and that sets the next question or ends
 * the stage. The boxes stay disabled during a jump, so one answer is handled at a time.
 */
#include "games/ski/sound_stage.h"

#include "engine/widgets/picture.h"
#include "games/ski/skier.h"
#include "games/ski/sounds.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::gameSki {
namespace {

constexpr float kReach = 0.2F * kWorldUnit;
constexpr float kWaitingAlpha = 0.5F;
// The jump clips cue their burst of snow or stars at one second too, so the two times have to
// agree.
constexpr double kFlightSeconds = 1;

// The big skier's depth.
constexpr int kStandingDepth = 9;
// The spray is drawn at depth 20, so this must stay below it and the landing depth above it.
constexpr int kCrashDepth = 16;
constexpr int kLandingDepth = 30;

}  // namespace

void soundGameScript::OnAttach() {
  // Each handler is bound to its lane's index, so one set of methods serves all the lanes.
  for (int lane = 0; lane < std::ssize(ui_.lanes); ++lane) {
    dragObjectScript& box = *ui_.lanes[lane].objBox;
    box.on_start = {this, &soundGameScript::OnDragStart, lane};
    box.on_move = {this, &soundGameScript::fn_isNear, lane};
    box.on_drop = {this, &soundGameScript::OnDrop, lane};
  }
  FadeBoxes(kWaitingAlpha);
  ui_.scriptPlayer->GetNode().SetDepth(kStandingDepth);
}

// --- A question ---

void soundGameScript::SetQuestion() {
  const Container::WordData& question = gm->listQuestion.front();
  const auto candidates = gm->fn_initExample();
  const int answer_lane = Random::Range(0, gm->ChoiceCount());
  for (int lane = 0; lane < std::ssize(ui_.lanes); ++lane) {
    // The candidate at the answer's own index is passed over. With three lanes and the answer in
    // lane 1, the lanes get candidate 0, the question and candidate 2.
    const Container::WordData& word = lane == answer_lane ? question : candidates.at(lane);
    ui_.lanes[lane].img_example->SetArt(word.spWordImg);
    ui_.lanes[lane].objBox->example = word.Word;
  }
  // Kept as a copy, because the list is reordered or shortened once the question is answered.
  curAnswer = question.Word;
  ui_.example->SetActive(false);
  ui_.track->SetActive(false);
}

void soundGameScript::fn_showExample() {
  PlaySound(SkiSound::kShowExample);
  gm->fn_startAffordance();
  FadeIn(*ui_.example);
  ui_.track->SetActive(true);
  gm->fn_listenWord(*btnListen);
}

// --- The drag ---

void soundGameScript::OnDragStart(int lane) {
  // All are hidden first and the dragged one is then brought back; the other order would hide it
  // as well.
  FadeBoxes(0);
  ui_.lanes[lane].objBox->GetNode().SetAlpha(1);
  ui_.lanes[lane].img_line_sel->SetActive(true);
}

void soundGameScript::fn_isNear(int lane) {
  const Lane& own = ui_.lanes[lane];
  // Only the lane's own block counts, so a skier dragged over to another lane's picture does not
  // choose it. The result of the last move decides the drop.
  hitFlag = Distance(own.objBox->GetNode().WorldPosition(), own.objExample->WorldPosition()) < kReach;
  fn_changeColor(lane, hitFlag);
}

void soundGameScript::OnDrop(int lane) {
  // The box goes home whether or not it reached the picture, because the jump is shown by the big
  // skier.
  ui_.lanes[lane].objBox->GetNode().SetPosition(ui_.lanes[lane].startPos);
  fn_changeColor(lane, false);
  if (!hitFlag) return ReleaseLane(lane);
  FadeBoxes(0);
  fn_objBoxAllActive(false);
  StartRoutine(CoJump(lane));
}

void soundGameScript::fn_changeColor(int lane, bool lit) {
  ui_.lanes[lane].img_freeze->SetActive(!lit);
  ui_.lanes[lane].img_freeze_sel->SetActive(lit);
}

void soundGameScript::fn_objBoxAllActive(bool flag) {
  for (const Lane& lane : ui_.lanes) lane.objBox->SetEnabled(flag);
}

void soundGameScript::FadeBoxes(float alpha) {
  for (const Lane& lane : ui_.lanes) lane.objBox->GetNode().SetAlpha(alpha);
}

void soundGameScript::ReleaseLane(int lane) {
  ui_.lanes[lane].img_line_sel->SetActive(false);
  FadeBoxes(kWaitingAlpha);
}

// --- The jump ---

Routine soundGameScript::CoJump(int lane) {
  Node& skier = ui_.scriptPlayer->GetNode();
  Node& block = *ui_.lanes[lane].objExample;
  // Settled before the first wait, since `nextStep` clears `curAnswer` and may already set the
  // next one.
  const bool right = ui_.lanes[lane].objBox->example == curAnswer;
  // Lanes count from 0 here and from 1 in the clip names, so lane 0 plays "skiJump_line_1_...".
  const float length = ui_.scriptPlayer->skiJumpPlayer(lane + 1, right);
  if (right) tween::Fade(block, 0, kFadeSeconds);
  co_await Seconds(kFlightSeconds);

  if (right) {
    skier.SetDepth(kLandingDepth);
    Overlay().ShowFeedback(FeedbackType::Right);
    // One second has already passed, so for a jump of 3 seconds the sound comes at 3.5, half a
    // second after the landing clip ends. The wrong branch waits until 3 in all.
    co_await Seconds(length - 0.5);
    PlaySound(SkiSound::kRight);
    btnListen->SetEnabled(false);
    // The word is read from the front of the list, so this has to come before `nextStep` erases
    // it.
    co_await Hear(gm->listQuestion.front().acSound);
  } else {
    Overlay().ShowFeedback(FeedbackType::TryAgain);
    skier.SetDepth(kCrashDepth);
    PlaySound(SkiSound::kCrash);
    co_await Seconds(length - 1);
  }

  co_await tween::Fade(*ui_.example, 0, kFadeSeconds);
  // The block faded on its own after a right answer. It is restored while the whole row is
  // invisible, so it doesn't flash up.
  block.SetAlpha(1);
  ui_.scriptPlayer->standPlayer();
  skier.SetDepth(kStandingDepth);
  nextStep(right);
  fn_objBoxAllActive(true);
  ReleaseLane(lane);
}

void soundGameScript::nextStep(bool right) {
  gm->fn_stopAffordance();
  curAnswer.clear();
  if (right) {
    Flow().AddScore(1);
    gm->listQuestion.erase(gm->listQuestion.begin());
  } else {
    // Questions A, B, C become B, C, A. A last remaining question comes straight back.
    PutOff(gm->listQuestion);
    Overlay().SubHeart(kHeartsPerWord);
  }

  // Hearts are taken before this check, so a wrong answer can end the stage with questions left.
  // Winning needs an empty list and at least one heart.
  if (checkHeart() && !gm->listQuestion.empty()) {
    fn_setStage();
    fn_showExample();
  } else {
    ui_.track->SetActive(false);  // Or a quick hand could start another jump under the end screen.
    StartRoutine(checkHeart() ? CoWin() : CoLose());
  }
}

}  // namespace lyrabee::gameSki
