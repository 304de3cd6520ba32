/*
 * Runs the sentence stage: the player puts shuffled tiles in order while buildings and aliens
 * answer each try. SentenceGameState deals and judges, then hides itself and shows
 * SentenceResultState, which either sends it the next question or starts an ending. SentenceAction
 * owns the scenery and the counts of right and failed questions. A question leaves the list only
 * when answered right, so the happy ending needs every one solved while hearts remain. AfterReTry
 * puts game, scenery and aliens back to the start.
 */
#include "games/space/sentence_stage.h"

#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/random.h"
#include "engine/widgets/button.h"
#include "games/space/effects.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::SpaceInvaders {
namespace {

using Container::CommonUI;
using Container::FeedbackType;

constexpr double kReplayDelay = 2;
constexpr double kAfterWrongTry = 5;
// Counted from SummonEnemy, an alien arrives after 2 seconds at most, its blast follows by 2.5, it
// turns away at 3 and is gone at 5.
constexpr double kAlienStays = 3;
constexpr double kAlienLatest = 1;
constexpr double kAlienFlight = 1;
constexpr double kAlienBlast = 0.5;
constexpr float kAlienAway = 950;
constexpr double kAlienLeaves = 2;
constexpr double kGrowSeconds = 1;
constexpr double kFadeSeconds = 0.5;
constexpr double kPandaSad = 1;
constexpr double kLostSeconds = 5;
constexpr int kBonus = 3;
/// When each alien fires in the lost ending.
constexpr std::array<std::array<double, 6>, 3> kLostShots = {
    {{1.2, 2.0, 3.7, 4.0, 4.6, 5.0}, {1.0, 2.5, 3.5, 4.3, 4.7, 5.2}, {1.3, 2.8, 3.7, 4.1, 4.5, 5.4}}};

CommonUI& Overlay() { return CommonUI::Instance(); }
Container::SoundManager& Sounds() { return Container::SoundManager::Instance(); }

}  // namespace

// --- The game state ---

void SentenceGameState::OnEnable() {
  ui_._pandaObject->SetActive(true);
  Init(false);
}

void SentenceGameState::Init(bool isRetry) {
  // Coming back between questions keeps the remaining list; new questions are drawn when it is
  // empty or on a retry.
  if (QuestionCount() == 0 || isRetry) _questionData.SetSentenceQuestion(isRetry);
  // Still empty after drawing means that the lesson offers no sentence, so nothing is dealt.
  if (QuestionCount() == 0) return Container::DataManager::ReportUnusableContent();
  tween::Call(0, {this, &SentenceGameState::SetItem});
}

void SentenceGameState::SetItem() {
  Board().DisableBlock();
  SetSentenceItem();
  _isTrue = false;
  _playCount = 0;
}

// Deals the current question without touching _playCount, so that a second try at it still counts
// as the second. SetItem is the way in for a new question.
void SentenceGameState::SetSentenceItem() {
  Board().showExampleFlag = true;
  Board().StartHint();
  // _sentenceSlice keeps the right order, against which CompleteSentence later compares the tiles.
  _sentenceSlice = _questionData.GetSentenceQuestion(CurrentQuestionNumber());
  ui_._itemManager->Deal(Quiz::ShuffledSlices(_sentenceSlice));
}

void SentenceGameState::CompleteSentence() {
  if (Overlay().IsShowAffordance()) return;
  // Blocks the board while feedback plays; SetItem or the timer of the second try lifts it.
  Board().EnableBlock();
  Board().showExampleFlag = false;
  Board().StopHint();
  _isTrue = Quiz::CompareSentence(ui_._itemManager->Words(), _sentenceSlice);
  if (_isTrue) {
    Sounds().Play(ui_._soundTrue);
    Container::LessonManager::Instance().AddScore(1);
    Overlay().ShowFeedback(FeedbackType::Right, {ui_._action, &SentenceAction::SummonBuilding});
    // A sentence without its clip goes on after the same pause.
    if (!Sounds().Play(CurrentSound(), static_cast<float>(kReplayDelay),
                       {this, &SentenceGameState::ChangeState})) {
      After(kReplayDelay, [this] { ChangeState(); });
    }
    return;
  }

  ++_playCount;
  Overlay().SubHeart(1);
  Sounds().Play(ui_._soundFalse);
  Overlay().ShowFeedback(FeedbackType::TryAgain, {ui_._action, &SentenceAction::SummonEnemy});
  // The first mistake with hearts left makes _playCount 1 and deals the same sentence again. The
  // second makes it 2, which ends the question, as does losing the last heart.
  if (_playCount > 1 || Overlay().GetCurHeart() <= 0) {
    _playCount = 0;
    // The failed question stays in the list, so the number has to move past it. After a right
    // answer the question is removed and the number stays.
    _currentQuestionNumber = CurrentQuestionNumber() + 1;
    After(kAfterWrongTry, [this] {
      ui_._action->IncreaseFailCount();
      ChangeState();
    });
  } else {
    After(kAfterWrongTry, [this] {
      SetSentenceItem();
      Board().DisableBlock();
    });
  }
}

void SentenceGameState::ChangeState() {
  // Removed before the result state is shown, because that reads QuestionCount to choose between
  // the next question and the ending.
  if (_isTrue) _questionData.RemoveQuestion(CurrentQuestionNumber());
  // The game must be hidden first: the result state's OnEnable may switch it on again at once, and
  // hiding it afterwards would undo that.
  SetActive(false);
  ui_._resultState->SetActive(true);
}

void SentenceResultState::OnEnable() {
  SentenceGameState& game = *ui_._gameState;
  if (Overlay().GetCurHeart() > 0 && game.QuestionCount() > 0) {
    SetActive(false);
    game.SetActive(true);
    game.SetItem();
    return;
  }
  game.Board().showExampleFlag = false;
  game.Board().StopHint();
  // Hearts are tested before the list, so losing the last one gives the bad ending however many
  // questions are left.
  if (Overlay().GetCurHeart() <= 0) {
    ui_._action->BadEnding();
  } else {
    ui_._action->HappyEnding();
  }
}

// --- The aliens, the city and the panda ---

void Alien::CallAlien() {
  if (!GetNode().IsActive()) return;
  // A random wait of up to a second keeps aliens called together from arriving in step.
  After(Random::Between(0, kAlienLatest), [this] { MoveAlien(); });
}

void Alien::MoveAlien() {
  tween::Move(GetNode(), ui_._targetPosition, kAlienFlight,
              {.ease = Ease::kOutBack, .then = {this, &Alien::Fire}});
}

void Alien::Fire() const {
  // Reached at the end of the flight, and also directly from BadEnding, where the alien fires from
  // wherever it is.
  ui_.animation->Play("Fire");
  ui_._Laser->Fire();
  tween::Call(kAlienBlast, {ui_._explosion, &ExplosionManager::Explosion});
}

void Alien::OutAlien() {
  tween::MoveY(GetNode(), kAlienAway, kAlienLeaves,
               {.ease = Ease::kOutBack, .then = {this, &Alien::DisableObject}});
}

void Alien::DisableObject() {
  // A tween still running would move the alien away from its default place again. Standing there
  // is what lets the next CallAlien fly in from the start.
  tween::Cancel(GetNode());
  SetActive(false);
  GetNode().SetPosition(_defaultPosition);
}

void SentenceCity::OnEnable() {
  GetNode().SetScale(ui_._defaultSize);
  tween::Scale(GetNode(), ui_._afterSize, kGrowSeconds, {.ease = Ease::kOutCubic});
}

void SentenceFailPanda::IdleAnimation() const { ui_._animation->Play("Idle"); }
void SentenceFailPanda::SadAnimation() const { ui_._animation->Play("Sad"); }

// --- The scenery of the stage ---

void SentenceAction::Init() {
  for (const auto& building : ui_._buildingObjects) building->SetActive(false);
  for (const auto& alien : ui_._enemyObjects) alien->SetActive(false);
  ui_._friendsObject->SetActive(false);
  _successCount = 0;
  _failCount = 0;
}

void SentenceAction::SummonBuilding() {
  // Right answers beyond the number of buildings are counted but show nothing new.
  if (_successCount < std::ssize(ui_._buildingObjects)) ui_._buildingObjects[_successCount]->SetActive(true);
  ++_successCount;
}

void SentenceAction::SummonEnemy() {
  // The group grows with each failed question: none failed brings one alien, one failed brings
  // two, up to the whole list. An empty list gives -1, and the loop does not run.
  const int last = std::min(_failCount, static_cast<int>(ui_._enemyObjects.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    Alien& alien = *ui_._enemyObjects[i];
    alien.SetActive(true);
    alien.CallAlien();
    // With the last heart gone the aliens get no order to leave, so they are still there to fire
    // in BadEnding. This relies on SubHeart running before the feedback that calls this.
    if (Overlay().GetCurHeart() > 0) tween::Call(kAlienStays, {&alien, &Alien::OutAlien});
  }
}

void SentenceAction::HappyEnding() {
  ui_._gridObject->SetActive(false);
  // The scenery is swapped at full black, so the change is not seen; the feedback waits until the
  // picture is clear again, and StageClear follows it.
  tween::Fade(
      *ui_._blackScreen, 1, kFadeSeconds,
      {.then = {
           this, [this] {
             ui_._bg01->SetActive(false);
             ui_._bg02->SetActive(true);
             ui_._failPanda->SetActive(false);
             ui_._friendsObject->SetActive(true);
             tween::Fade(
                 *ui_._blackScreen, 0, kFadeSeconds,
                 {.then = {
                      this, [this] {
                        Overlay().ShowFeedback(FeedbackType::Complete, {this, &SentenceAction::StageClear});
                      }}});
           }}});
}

void SentenceAction::BadEnding() {
  ui_._gridObject->SetActive(false);
  After(kPandaSad, [this] { ui_._failPanda->SadAnimation(); });
  // Bounded by both the table and the aliens, so neither is read past its end. Each alien follows
  // its own row of times.
  for (int i = 0; i < std::min<int>(kLostShots.size(), ui_._enemyObjects.size()); ++i) {
    for (const double at : kLostShots[i]) After(at, [this, i] { ui_._enemyObjects[i]->Fire(); });
  }
  After(kLostSeconds, [this] { StageFail(); });
}

void SentenceAction::StageClear() { Quiz::GameWon(kBonus, {this, &SentenceAction::ReTry}); }

void SentenceAction::StageFail() {
  Quiz::StageLost({this, &SentenceAction::ReTry}, {this, &SentenceAction::FailNext});
}

// This is the last stage, so next leaves the game instead of opening another stage.
void SentenceAction::FailNext() {
  ui_._gameState->Board().cloneGuide = nullptr;
  Quiz::LeaveGame();
}

void SentenceAction::ReTry() { Quiz::RestartStage(3, {this, &SentenceAction::AfterReTry}); }

void SentenceAction::AfterReTry() {
  Init();
  SentenceGameState& game = *ui_._gameState;
  // Emptied before the game is activated below: its OnEnable calls Init(false), which draws new
  // questions only when none are left.
  game.QuestionClear();
  game.SetCurrentQuestionNumber(0);
  ui_._bg01->SetActive(true);
  ui_._bg02->SetActive(false);
  game.SetActive(true);
  ui_._resultState->SetActive(false);
  ui_._gridObject->SetActive(true);
  ui_._friendsObject->SetActive(false);
  ui_._failPanda->SetActive(true);
  ui_._failPanda->IdleAnimation();
  // Init has already switched the aliens off; this also stops their tweens and returns them to
  // their starting places.
  for (const auto& alien : ui_._enemyObjects) alien->DisableObject();
}

}  // namespace lyrabee::SpaceInvaders
