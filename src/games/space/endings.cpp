/*
 * Plays the scenes that end the word and sound stages, then opens the popup for a won or lost
 * stage. The word endings start as soon as they are shown, while the sound endings wait for
 * StartAction. Steps run on timers set from the constants below, so changing one duration can make
 * it overlap the next step. Retry and next of all four endings go through RetryStage and
 * NextStage, which also empty the question list that the released ships share. That list must be
 * filled by SetQuestionList before SoundSuccess starts, or no ship comes out.
 */
#include "games/space/endings.h"

#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/puppet.h"
#include "engine/scenes.h"
#include "engine/widgets/picture.h"
#include "games/space/effects.h"
#include "games/space/sound_stage.h"
#include "games/space/word_stage.h"
#include "shell/overlay/shake.h"

namespace lyrabee::SpaceInvaders {
namespace {

// Longer than kWordWonSeconds, so the earth is still rising when the popup is asked for.
constexpr double kEarthSeconds = 5;
constexpr float kEarthRise = 300;
constexpr Vec2 kEarthGrowth{1.5, 1.5};
constexpr double kWordWonSeconds = 3;
constexpr double kWordLostSeconds = 6;
constexpr int kEnemyHits = 3;
constexpr double kFirstShot = 1;
constexpr double kShotGap = 1.5;
constexpr double kShotFlight = 0.5;
constexpr double kFlySeconds = 0.5;
constexpr double kBoyActs = 0.3;
constexpr double kBoyFinishes = 1.5;
constexpr double kAbsorbGap = 0.2;
constexpr double kSoundWonSeconds = 2;
constexpr double kBoyComes = 5;
constexpr double kSoundLostSeconds = 7.8;
// Seconds from SoundFail::StartAction, not from the boy's entrance. They have to lie between
// kBoyComes and kSoundLostSeconds.
constexpr std::array kBoyHits = {6.0, 7.0, 7.2, 7.4, 7.6};
constexpr double kWalkSeconds = 3;
constexpr double kSummonSeconds = 0.5;
constexpr double kFireSeconds = 0.7;
constexpr double kTintSeconds = 0.1;
constexpr double kSparkSeconds = 0.7;

void Play(const AudioClip& clip) { Container::SoundManager::Instance().Play(clip); }

/// What all the released ships of a scene share.
struct ResultEnemies {
  std::vector<Quiz::Question> _questionList;
};

// One list per scene, which lets the static setters and the ships meet without holding refs to
// each other.
std::vector<Quiz::Question>& QuestionList() { return Scenes::Local<ResultEnemies>()._questionList; }

/// Retry and next of a picture stage's ending. `clear` empties the stage's question list.
template <class Game>
void RetryStage(Component& scene, const EndingLinks& links, Ref<Game> game) {
  // Links and game are captured by value because the callback runs after this function has
  // returned. The questions are cleared before the game state is activated, so that it does not
  // come up with those of the last round.
  Quiz::RestartStage(links.stage_number, {&scene, [&scene, links, game] {
                                            SoundResultEnemy::EnemyDataClear();
                                            game->ClearQuestion();
                                            game->SetActive(true);
                                            links._resultState->SetActive(false);
                                            scene.SetActive(false);
                                          }});
}

void NextStage(Component& scene, const EndingLinks& links) {
  // Only moving on drops the guide; RetryStage leaves it on the board.
  links.board->cloneGuide = nullptr;
  SoundResultEnemy::EnemyDataClear();
  links._nextGame->SetActive(true);
  links.stage->SetActive(false);
  links._resultState->SetActive(false);
  scene.SetActive(false);
}

}  // namespace

// --- The word stage won ---

void Earth::OnAttach() {
  // The earth must be placed and scaled before this component is attached, as these values are
  // where each showing begins.
  _defaultPosition = GetNode().Position();
  _defaultScale = GetNode().Scale();
}

// Starts over from the stored place, so a second win does not begin with the earth already raised.
// The growth target is absolute: 1.5 whatever the default scale.
void Earth::OnEnable() {
  Node& earth = GetNode();
  tween::Cancel(earth);
  earth.SetPosition(_defaultPosition);
  earth.SetScale(_defaultScale);
  tween::MoveY(earth, _defaultPosition.y + kEarthRise, kEarthSeconds, {.ease = Ease::kOutQuad});
  tween::Scale(earth, kEarthGrowth, kEarthSeconds);
}

void WordSuccess::OnEnable() {
  Play(ui_._soundSpaceShipStart01);
  Play(ui_._soundWalkieTalkie);
  ui_._earth->SetActive(true);
  After(kWordWonSeconds, [this] { ShowResult(); });
}

// Hiding the earth here lets the next win switch it on afresh, which restarts its rise.
void WordSuccess::OnDisable() { ui_._earth->SetActive(false); }

void WordSuccess::ShowResult() {
  Quiz::StageWon(Quiz::LessonWordCount(), {this, &WordSuccess::Retry}, {this, &WordSuccess::Next});
}

void WordSuccess::Retry() { RetryStage(*this, ui_.links, ui_._gameState); }
void WordSuccess::Next() { NextStage(*this, ui_.links); }

// --- The word stage lost ---

void BrokenManager::OnEnable() {
  // _brokenCount is both the number of cracks shown and the index of the next one.
  _brokenCount = 0;
  for (const auto& crack : ui_._brokenWindowList) crack->SetActive(false);
}

void BrokenManager::Broken() {
  // With all cracks used, the call adds nothing and plays no sound, but sets the count back to the
  // first crack. With three cracks the fourth call is silent. An empty list always ends here, so
  // the index below stays in range.
  if (_brokenCount >= std::ssize(ui_._brokenWindowList)) {
    _brokenCount = 0;
    return;
  }
  Play(ui_._soundBrokenWindow);
  Node& crack = *ui_._brokenWindowList[_brokenCount++];
  crack.SetActive(true);
  crack.SetScale(0.3F);
  tween::Scale(crack, 1, 0.15, {.ease = Ease::kOutBack});
}

void WordFail::OnEnable() {
  // Back to zero, so that a replay starts again with the weakest shake.
  _hitCount = 0;
  // Shots fall at 1, 2.5 and 4 seconds and strike half a second later, at 1.5, 3 and 4.5, before
  // the popup at 6. The setup must supply at least three laser pairs, since at() throws for a
  // missing one.
  for (int k = 0; k < kEnemyHits; ++k) {
    const double fire = kFirstShot + kShotGap * k;
    After(fire, [this, k] { ui_._laser.at(k)->Fire(); });
    After(fire + kShotFlight, [this] { CameraShaking(); });
  }
  After(kWordLostSeconds, [this] { ShowResult(); });
}

// Hits grow stronger: shakes of 20, 40 and 60 with the red screen up for 0.3, 0.6 and 0.9 seconds.
// The longest is still shorter than the 1.5 seconds between shots, so the red flashes never
// overlap.
void WordFail::CameraShaking() {
  const int k = ++_hitCount;
  ui_._cameraObject->Shaking(0.3F, 20.0F * static_cast<float>(k));
  ui_._redScreen->ViewRedScreen(0.3F * static_cast<float>(k));
  ui_._brokenManager->Broken();
}

void WordFail::ShowResult() { Quiz::StageLost({this, &WordFail::Retry}, {this, &WordFail::Next}); }
void WordFail::Retry() { RetryStage(*this, ui_.links, ui_._gameState); }
void WordFail::Next() { NextStage(*this, ui_.links); }

void WordResultEnemy::OnEnable() {
  const auto lesson = Container::DataManager::Instance().GetCurLessonData();
  // Without a lesson, or with fewer words than ships, the ship switches itself off before it reads
  // the list.
  if (!lesson || ui_._selfNumber >= std::ssize(lesson->WordList)) return SetActive(false);
  ui_._sprite->SetArt(lesson->WordList[ui_._selfNumber].spWordImg);
}

// --- The sound stage won ---

void SoundResultEnemy::SetQuestionList(std::vector<Quiz::Question> list) { QuestionList() = std::move(list); }
void SoundResultEnemy::EnemyDataClear() { QuestionList().clear(); }

// On false the pictures are left untouched, and the caller must keep the ship hidden. The ship's
// art and the item on it both come from the question's true word.
bool SoundResultEnemy::SetSprite() const {
  const auto& questions = QuestionList();
  if (ui_._selfNumber >= std::ssize(questions)) return false;
  const Quiz::Question& question = questions[ui_._selfNumber];
  ui_._sprite->SetArt(ShipArt(question.GetShipSpriteNumber(question.TrueWordNumber())));
  ui_._itemSprite->SetArt(question.TrueWord().spWordImg);
  return true;
}

void SoundSuccess::StartAction() {
  // The scale is restored before the door is converted, because FromWorld works in this node's
  // space.
  GetNode().SetScale(_defaultSize);
  const Vec2 door = GetNode().FromWorld(ui_._doorPosition->WorldPosition());
  for (const auto& ship : ui_._enemyShip) {
    // Undoes the previous run: AbsorbShip leaves ships at scale 0 near the flash, and a tween
    // still running would pull them from the door.
    tween::Cancel(ship->GetNode());
    ship->GetNode().SetPosition(door);
    ship->GetNode().SetScale(1);
    ship->SetActive(false);
  }
  ui_._flash->SetActive(false);
  ui_._boySprite->Play("BoyIdle");
  After(kBoyActs, [this] { BoyAction(); });
}

void SoundSuccess::BoyAction() {
  ui_._boySprite->Play("BoyAction");
  for (int i = 0; i < std::ssize(ui_._enemyShip); ++i) {
    SoundResultEnemy& ship = *ui_._enemyShip[i];
    // Ships beyond the questions stay hidden. For the others _positionList needs an entry at the
    // same index, which is not checked.
    if (!ship.SetSprite()) continue;
    ship.SetActive(true);
    tween::Move(ship.GetNode(), ui_._positionList[i]->Position(), kFlySeconds, {.ease = Ease::kOutBack});
  }
  After(kBoyFinishes, [this] { BoyFinish(); });
}

void SoundSuccess::BoyFinish() {
  Play(ui_._soundAbsorb);
  ui_._flash->SetActive(true);
  ui_._flashEffect->Burst(40);
  ui_._boySprite->Play("BoyFinish");
  // Ships leave one after another, the first after 0.2 seconds, and take 0.5 to vanish. Up to
  // seven are gone before the result at 2 seconds: 7 * 0.2 + 0.5 = 1.9.
  for (int k = 0; k < std::ssize(ui_._enemyShip); ++k) {
    After(kAbsorbGap * (k + 1), [this, k] { AbsorbShip(k); });
  }
  After(kSoundWonSeconds, [this] { ShowResult(); });
}

void SoundSuccess::AbsorbShip(int k) const {
  Node& ship = ui_._enemyShip.at(k)->GetNode();
  tween::Move(ship, ui_._flashPosition->Position(), kFlySeconds, {.ease = Ease::kInCubic});
  tween::Scale(ship, 0, kFlySeconds, {.ease = Ease::kInCubic});
}

void SoundSuccess::ShowResult() {
  Quiz::StageWon(Quiz::LessonWordCount(), {this, &SoundSuccess::Retry}, {this, &SoundSuccess::Next});
}

void SoundSuccess::Retry() { RetryStage(*this, ui_.links, ui_._gameState); }
void SoundSuccess::Next() { NextStage(*this, ui_.links); }

// --- The sound stage lost ---

void FailAlien::Walk() {
  // Returns to the start before showing, so a replay does not flash the alien at its old goal. The
  // nested timers run one after another: 3 + 0.5 + 0.7 = 4.2 seconds, so it is gone before the boy
  // comes at 5.
  Node& alien = GetNode();
  tween::Cancel(alien);
  alien.SetPosition(start_);
  SetActive(true);
  ui_._animation->Play("Walk");
  tween::Move(alien, ui_._movePosition, kWalkSeconds);
  After(kWalkSeconds, [this] {
    ui_._animation->Play("Summon");
    After(kSummonSeconds, [this] {
      ui_._animation->Play("Fire");
      After(kFireSeconds, [this] { SetActive(false); });
    });
  });
}

void FailHit::OnEnable() {
  // Being hidden again marks this effect as free for FailBoy::Hit.
  After(kSparkSeconds, [this] { SetActive(false); });
}

void FailHit::ShowEffect() {
  SetActive(true);
  Play(ui_._soundHit);
  for (const auto& sparks : ui_._particle) sparks->Burst(16);
}

// Leaves the figure idle, so the first hit of the next showing plays "BoyHit00".
void FailBoy::OnDisable() { ui_._sprite->Play("BoyIdle"); }

void FailBoy::Hit() {
  // Alternating the two states means that a hit never asks for the state already playing.
  ui_._sprite->Play(ui_._sprite->State() == "BoyHit00" ? "BoyHit01" : "BoyHit00");
  ChangedColor();
  // Takes the first effect that is not in use; if all are busy, the hit goes without sparks or
  // sound. An effect is busy for 0.7 seconds, so the four hits from 7.0 to 7.6 need four effects.
  for (const auto& effect : ui_._effectList) {
    if (effect->IsShown()) continue;
    effect->ShowEffect();
    break;
  }
}

void FailBoy::ChangedColor() {
  // A hit during the tint starts no second timer, which keeps one reset to white for each change
  // to red.
  if (_isChangingColor) return;
  _isChangingColor = true;
  ui_.figure->SetTint({1, 0.35F, 0.35F});
  After(kTintSeconds * 2, [this] {
    ui_.figure->SetTint(kWhite);
    _isChangingColor = false;
  });
}

// Keeps the boy out of sight until StartAction brings him in after 5 seconds.
void SoundFail::OnEnable() { ui_._failBoy->SetActive(false); }

void SoundFail::StartAction() {
  Play(ui_._soundJailBreak);
  for (const auto& alien : ui_._failAlien) alien->Walk();
  After(kBoyComes, [this] { ui_._failBoy->EnableObject(); });
  for (const double at : kBoyHits) After(at, [this] { ui_._failBoy->Hit(); });
  After(kSoundLostSeconds, [this] { ShowResult(); });
}

void SoundFail::ShowResult() { Quiz::StageLost({this, &SoundFail::Retry}, {this, &SoundFail::Next}); }
void SoundFail::Retry() { RetryStage(*this, ui_.links, ui_._gameState); }
void SoundFail::Next() { NextStage(*this, ui_.links); }

}  // namespace lyrabee::SpaceInvaders
