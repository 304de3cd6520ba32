/*
 * Runs the parts of a play panel that do not depend on the kind of question. `Init` resets the
 * run; from then on `playState` decides whether drags, taps, the idle hint and the time-out count.
 * `Judge` ends a question by closing it, stopping the clock and telling the loop, and leaves
 * motions and waits to the stage. `ReportWin` and `ReportLoss` pass on a retry action and, unless
 * the last stage was won, `GoOn`.
 */
#include "games/stage_template/stage_play.h"

#include "core/account/lesson_manager.h"
#include "engine/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picture.h"
#include "games/stage_template/stage_manager.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/feedback.h"
#include "shell/widgets/game_content.h"

namespace lyrabee {
namespace {

using Container::FeedbackType;

constexpr int kHeartsPerWord = 2;
constexpr int kHeartsPerSentence = 1;
constexpr int kBudgetSeconds = 60;
/// Won by a right answer, with no upper limit.
constexpr int kRewardSeconds = 10;
constexpr double kFireworksSeconds = 3;
constexpr const char* kTimerRoutine = "CoTimer";

Container::CommonUI& Overlay() { return Container::CommonUI::Instance(); }
Container::LessonManager& Flow() { return Container::LessonManager::Instance(); }

}  // namespace

void StagePlay::Init() {
  if (parts.soundBTN) parts.soundBTN->SetOnClick({this, &StagePlay::RePlaySound});
  Overlay().objFeedback->PlaceWords(parts.feedback_place, parts.feedback_scale);
  playState = PlayState::STOP;
  // `QuestionCount` may read the stage's data, which therefore has to be set before `Init`.
  // `SetInit` comes last and can change what is reset here.
  loop.Reset(QuestionCount());
  level_ = 0;
  RefillTimer();
  SetInit();
}

void StagePlay::OnUpdate() {
  // Drags go first, so that a release which closes the question does not start the hint again in
  // the same frame.
  if (IsOpen()) DragDrop();
  Affordance();
}

// --- A question ---

bool StagePlay::TakesTap() const { return IsOpen() && !Overlay().IsShowAffordance(); }

void StagePlay::CloseQuestion() {
  playState = PlayState::STOP;
  Overlay().StopAffordance();
}

void StagePlay::Judge(bool right) {
  CloseQuestion();
  StopRoutine(kTimerRoutine);
  // An answer can beat the intro to the hearts, which must not be refilled after a miss.
  ShowHearts();
  loop.Judge(right);
  // The clock is not restarted here: a right answer judged at 0 leaves 10 seconds for the next
  // `StartTimer`.
  if (right) timer += kRewardSeconds;
}

Routine StagePlay::CoRePlaySound() {
  if (parts.soundBTN) parts.soundBTN->SetEnabled(false);
  BlockTouches(true);
  co_await Hear(QuestionSound());
  if (parts.soundBTN) parts.soundBTN->SetEnabled(true);
  // `IsOpen` is read after the clip, so with `kIfOpen` a question that closed meanwhile keeps its
  // touches blocked.
  if (unblock_after_sound == Unblock::kAlways || (unblock_after_sound == Unblock::kIfOpen && IsOpen())) {
    BlockTouches(false);
  }
}

void StagePlay::StartHint() const { Overlay().StartAffordance(parts.affordance); }

void StagePlay::Affordance() {
  if (!IsOpen()) {
    // The exchange clears the flag, so the hint is stopped once and not in every closed frame.
    if (std::exchange(affordanceCheck, false)) Overlay().StopAffordance();
  } else if (Input::Released()) {
    affordanceCheck = true;
    StartHint();
  }
}

// --- The overlay's answers ---

void StagePlay::AddPoint() { Flow().AddScore(1); }
void StagePlay::ShowRight() { Overlay().ShowFeedback(FeedbackType::Right); }
void StagePlay::ShowTryAgain() { Overlay().ShowFeedback(FeedbackType::TryAgain); }

void StagePlay::TakeHearts() const {
  Overlay().SubHeart(loop.GetKind() == QuestionLoop::Kind::kWords ? kHeartsPerWord : kHeartsPerSentence);
}

// --- The clock ---

void StagePlay::StartTimer() {
  StopRoutine(kTimerRoutine);
  StartRoutine(kTimerRoutine, CoTimer());
}

Routine StagePlay::CoTimer() {
  while (timer > 0) {
    // The second is taken before the wait, so 60 shows as 59 at once, and the 0 stays up for a
    // second before time runs out.
    --timer;
    ShowTime();
    co_await Seconds(1);
  }
  // An answer that is under way will be judged by itself, and leaves the clock at 0.
  if (!IsOpen()) co_return;
  OnTimeOut();
  // Only the number is refilled; counting resumes with the next `StartTimer`.
  RefillTimer();
}

void StagePlay::RefillTimer() { timer = kBudgetSeconds; }

void StagePlay::ShowTime() const {
  // The cast keeps the division from being whole: 30 seconds fill half a gauge, where integers
  // would give 0.
  for (const auto& gauge : timeGages) gauge->SetFillAmount(static_cast<float>(timer) / kBudgetSeconds);
}

void StagePlay::FillGauges() const {
  for (const auto& gauge : timeGages) gauge->SetFillAmount(1);
}

// --- The end ---

bool StagePlay::IsLost() { return Overlay().GetCurHeart() <= 0; }

void StagePlay::AddBonus() const {
  if (Overlay().IsFullHeart()) Flow().AddScore(loop.QuestionCount());
}

void StagePlay::DropScore() { Flow().ResetScore(); }

void StagePlay::HideControls() const {
  Overlay().HideHeart();
  ShowSoundButton(false);
}

void StagePlay::ShowComplete() { Overlay().ShowFeedback(FeedbackType::Complete); }

Routine StagePlay::CoComplete() {
  HideControls();
  ShowComplete();
  co_await Seconds(kFireworksSeconds);
}

void StagePlay::ReportWin(Action<> retry) {
  if (parts.id.number == GLOBAL::GAME_STAGE_COUNT) return Flow().ActivityComplete(std::move(retry));
  Flow().GameStageComplete(std::move(retry), {this, &StagePlay::GoOn});
}

void StagePlay::ReportLoss(Action<> retry) {
  Overlay().ShowResult(std::move(retry), {this, &StagePlay::GoOn}, Container::ResultPopupType::Fail);
}

void StagePlay::GoOn() const {
  if (parts.id.number == GLOBAL::GAME_STAGE_COUNT) return Flow().Next();
  // The switcher counts from 0, so this stage's number is the next one's index.
  parts.id.sManager->ChangeStage(parts.id.number);
}

Action<> StagePlay::RetryAtOnce(Action<> before) {
  // `load_data_` is read when the retry runs, so a later `SetRestart` still counts.
  return {this, [this, before = std::move(before)] {
            before();
            load_data_();
          }};
}

Action<> StagePlay::RetryUnderFade(Action<> before) {
  // The plain retry becomes the argument of `RePlayGame`, so this action starts the fade, and
  // `before` and the new run wait for black.
  return {parts.id.sManager, &StageManager::RePlayGame, RetryAtOnce(std::move(before))};
}

}  // namespace lyrabee
