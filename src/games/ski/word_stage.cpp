/*
 * Runs the downhill stage, in which the child steers past traps and then through the gate with the
 * right picture. A run sends out the traps, and the last one to pass brings in the row of gates.
 * Collisions drive the rest: a trap leads to `fn_stop`, which goes on with the same question, and
 * a gate to `fn_answerCheck`, which moves to the next. Both call `Halt` first and check the hearts
 * after the fall. The skier follows a separate drag handle, and the two are brought together
 * whenever steering stops.
 */
#include "games/ski/word_stage.h"

#include "core/content/data_manager.h"
#include "engine/physics.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/ski/skier.h"
#include "games/ski/slope.h"
#include "games/ski/trap.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::gameSki {
namespace {

// One lane fewer than there are, so there is always a way through.
constexpr int kTrapsPerRun = kTrapLanes - 1;
constexpr double kFirstWarningSeconds = 2;
constexpr double kSecondsBetweenTraps = 0.5;

constexpr Vec2 kFarRowPlace{0, 86};
constexpr float kFarRowScale = 0.1F;
constexpr float kNearRowY = -30;
constexpr double kRowSeconds = 8;
// Shortly before the row's 8 seconds are up, so that steering ends before the gates arrive.
constexpr double kSnapSeconds = 7.8;
/// The answer is behind one of the first two gates.
constexpr int kAnswerGates = 2;

constexpr double kPoseSeconds = 2;
constexpr float kFinishSpeed = 2;

}  // namespace

Node& wordGameScript::Skier() const { return ui_.scriptPlayer->GetNode(); }

void wordGameScript::OnAttach() {
  ui_.scriptTracking->on_move = {this, &wordGameScript::Steer};
  ui_.scriptTracking->on_drop = {this, &wordGameScript::fn_isNear};
  Skier().Get<BoxTrigger>()->setup.on_enter = {this, &wordGameScript::OnCollision};
}

// Sounds outlive the scene, and this one would never end.
void wordGameScript::OnDisable() { StopSound(soundObject); }

void wordGameScript::fn_init() {
  ui_.scriptBg->fn_init();
  // Stays off until the start arch has gone by, when the scenery enables it.
  ui_.scriptTracking->SetEnabled(false);
  ui_.scriptPlayer->standPlayer();
  Skier().SetX(0);
  Handle().SetPosition(Skier().Position());
  fn_resetExample();
  gm->fn_initQuestion();
}

void wordGameScript::SetQuestion() {
  const Container::WordData& question = gm->listQuestion.front();
  const auto candidates = gm->fn_initExample();
  const int answer_gate = Random::Range(0, kAnswerGates);
  ui_.label->SetText(
      Container::DataManager::Convert_Highlight(question.Highlight, "FF0000FF", false, "FFFFFF"));
  // Hidden until the row sets off, when `fn_moveExample` fades it in.
  ui_.objBoard->SetActive(false);
  for (int gate = 0; gate < std::ssize(ui_.objExamples); ++gate) {
    // Candidates are taken by gate, and the one at the answer's gate is passed over. With the
    // answer at gate 1, gate 0 shows candidate 0 and gate 2, if there is one, candidate 2.
    const Container::WordData& word = gate == answer_gate ? question : candidates.at(gate);
    ui_.objExamples[gate]->img_example->SetArt(word.spWordImg);
    ui_.objExamples[gate]->example = word.Word;
  }
  curAnswer = question.Word;
}

void wordGameScript::fn_resetExample() {
  ui_.example->SetPosition(kFarRowPlace);
  ui_.example->SetScale(kFarRowScale);
  ui_.example->SetActive(false);
  ui_.objBoard->SetAlpha(0);
}

// --- A run ---

void wordGameScript::fn_startGame() {
  ui_.scriptBg->fn_moveBG(*ui_.scriptTracking);
  // Kept so that `Halt` or `OnDisable` can end the loop.
  soundObject = LoopRunSound();
  ui_.scriptPlayer->movePlayer();
  fn_moveTrap();
}

void wordGameScript::fn_moveTrap() {
  const std::vector<int> lanes = DrawOrder(kTrapLanes);
  for (int i = 0; i < kTrapsPerRun; ++i) {
    Action<> finished;
    // Every approach takes equally long, so the trap with the longest delay is the last to pass,
    // and it alone calls for the gates.
    if (i == kTrapsPerRun - 1) finished = {this, &wordGameScript::fn_moveExample};
    // The delays are 2, 2.5, 3 and 3.5 seconds and the depths 4, 3, 2 and 1. An earlier trap is
    // nearer and so draws over the later ones.
    ui_.scriptTraps.at(lanes[i])->move(kFirstWarningSeconds + kSecondsBetweenTraps * i, kTrapsPerRun - i,
                                       finished);
  }
}

void wordGameScript::fn_moveExample() {
  PlaySound(SkiSound::kShowExample);
  FadeIn(*ui_.objBoard);
  ui_.example->SetActive(true);
  tween::MoveY(*ui_.example, kNearRowY, kRowSeconds, {.ease = Ease::kInQuad});
  tween::Scale(*ui_.example, 1, kRowSeconds, {.ease = Ease::kInQuad});
  After(kSnapSeconds, [this] {
    ui_.scriptTracking->SetEnabled(false);
    // Puts the skier on a move point, since he may have been between two when steering was cut
    // off.
    fn_isNear();
  });
}

// --- Steering ---

void wordGameScript::Steer() {
  // The handle is held within the ends before the skier copies it. He takes only its x, so moving
  // the hand up or down doesn't lift him off his line.
  fn_endLineCheck();
  Skier().SetX(Handle().X());
}

void wordGameScript::fn_endLineCheck() {
  // The move points must be listed from left to right, because the first and last serve as the
  // limits.
  const Node& left = *ui_.objMovePoints.front();
  const Node& right = *ui_.objMovePoints.back();
  if (Handle().X() <= left.X()) Handle().SetPosition(left.Position());
  if (Handle().X() >= right.X()) Handle().SetPosition(right.Position());
}

void wordGameScript::fn_isNear() {
  // Needs at least one move point; of two equally near, the earlier is taken.
  const auto nearest = std::ranges::min_element(ui_.objMovePoints, {}, [this](const Ref<Node>& point) {
    return Distance(point->WorldPosition(), Handle().WorldPosition());
  });
  Skier().SetPosition((*nearest)->Position());
  // The handle goes too, so the next drag starts from where he stands.
  Handle().SetPosition(Skier().Position());
}

// --- What the skier runs into ---

void wordGameScript::OnCollision(Node& other) {
  if (other.Tag() == kTrapTag) {
    StartRoutine(fn_stop());
  } else if (const auto* gate = other.GetInParents<frontInfoScript>()) {
    // The routine takes the word by value and so holds its own copy across its waits. Anything
    // that is neither a trap nor part of a gate is ignored.
    StartRoutine(fn_answerCheck(gate->example));
  }
}

void wordGameScript::Halt() {
  StopSound(soundObject);
  ui_.scriptBg->fn_stopBG();
  ui_.scriptTracking->SetEnabled(false);
  Handle().SetPosition(Skier().Position());
}

Routine wordGameScript::CoFall() {
  PlaySound(SkiSound::kCrash);
  Overlay().ShowFeedback(FeedbackType::TryAgain);
  // Taken before the pose, so the callers can check the hearts as soon as this returns.
  Overlay().SubHeart(kHeartsPerWord);
  co_await ui_.scriptPlayer->co_incorrectPlayer(kPoseSeconds);
}

Routine wordGameScript::fn_stop() {
  Halt();
  // The traps stand still during the fall and are cleared only after it.
  for (const auto& trap : ui_.scriptTraps) trap->stop();
  co_await CoFall();

  for (const auto& trap : ui_.scriptTraps) trap->fn_resetTrap();
  if (!checkHeart()) {
    co_await CoLose();
    co_return;
  }
  ui_.scriptTracking->SetEnabled(true);
  ui_.scriptBg->fn_resumeBG(1);
  // The reset also broke off the last trap, which would have called for the gates, so the row is
  // sent from here. The question stays the same.
  fn_moveExample();
  soundObject = LoopRunSound();
}

Routine wordGameScript::fn_answerCheck(std::string example) {
  Halt();
  if (example == curAnswer) {
    PlaySound(SkiSound::kRight);
    Overlay().ShowFeedback(FeedbackType::Right);
    Flow().AddScore(1);
    co_await ui_.scriptPlayer->co_correctPlayer(kPoseSeconds);
    // Erased only now, after the pose. A wrong answer keeps the question and moves it to the end,
    // so the list can run empty only after a right one.
    gm->listQuestion.erase(gm->listQuestion.begin());
  } else {
    co_await CoFall();
    PutOff(gm->listQuestion);
  }

  // The row goes back to the horizon before the next run, which grows it again from there.
  fn_resetExample();
  if (!checkHeart()) {
    co_await CoLose();
  } else if (gm->listQuestion.empty()) {
    co_await CoFinish();
  } else {
    fn_setStage();
    fn_startGame();
    // After the first question the start arch is already gone, so there is no need to wait for it
    // to pass.
    ui_.scriptTracking->SetEnabled(true);
  }
}

Routine wordGameScript::CoFinish() {
  soundObject = LoopRunSound();
  ui_.scriptBg->fn_resumeBG(kFinishSpeed);
  // Brings him to the middle point for the finish; of five points that is index 2.
  tween::Move(Skier(), ui_.objMovePoints.at(ui_.objMovePoints.size() / 2)->Position(), 0.2);
  co_await ui_.scriptBg->completeStage();
  // Ends the loop and the scenery that this routine restarted, before he stands up for the end
  // screen.
  Halt();
  ui_.scriptPlayer->standPlayer();
  co_await CoWin();
}

}  // namespace lyrabee::gameSki
