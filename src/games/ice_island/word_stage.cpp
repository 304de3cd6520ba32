/*
 * Plays a reading stage in which swipes push a sliding character among gliding floes until a
 * contact or the end of the glide settles the question. UpdateQuestion opens a question; floe
 * contacts, bank contacts and the time-out then meet in ImageMove, where the first to arrive
 * closes it. CoImageMove judges the answer and branches into the success or the fail routine,
 * which leads on to the next question, the boat ending or the loss.
 */
#include "games/ice_island/word_stage.h"

#include <cmath>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/widgets/label.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::IceLand {
namespace {

constexpr const char* kPushSound = "01";
constexpr const char* kFloesGoSound = "02";
constexpr const char* kWrongSound = "04";
constexpr const char* kQuestionSound = "showExample";
constexpr const char* kBoatSound = "FastMove";

constexpr const char* kGlideRoutine = "CoShowBTN";
// Also the time limit for an answer, since CoShowBTN counts the end of the glide as a miss.
constexpr double kGlideSeconds = 13;
/// They keep the floes so far apart that the skater cannot touch two at once.
constexpr std::array<Floes::Margin, kFloeCount> kFloeMargins = {{{0, 200}, {150, 0}, {50, 100}}};

constexpr float kBoatFarY = 1100;
constexpr float kBoatNearY = 60;

}  // namespace

float PushOfSwipe(float swipe) {
  constexpr float kShortSwipe = 0.2F;
  constexpr float kLongSwipe = 0.6F;
  constexpr float kForcePerUnit = 100;
  // Without this a plain tap would count as a short swipe and push the skater right with 40.
  if (swipe == 0) return 0;
  if (std::abs(swipe) > kLongSwipe) return swipe < 0 ? -60 : 70;
  if (std::abs(swipe) < kShortSwipe) return swipe < 0 ? -30 : 40;
  // Between the two limits the force follows the swipe: 0.4 gives 40 and -0.4 gives -40, while 0.7
  // lies past the limit and gives a flat 70.
  return kForcePerUnit * swipe;
}

void CharacterCollider::OnTouch(Node& other) {
  if (other.Tag() == kFloeTag) iceLandWord_Play->ImageMove(&other);
  if (other.Tag() == kDeathIceTag) iceLandWord_Play->ImageMove(nullptr);
}

// --- The intro ---

void IceLandWord_Intro::SetGameInit() {
  BlockTouches(false);
  ui_.floes.Show(false);
  ui_.wordBoat->SetActive(false);
  ui_.characterAnim->SetActive(false);
}

Routine IceLandWord_Intro::ShowCharacter() {
  ui_.characterAnim->SetActive(true);
  ui_.characterAnim->Play("ShowWordCharacter");
  co_await Seconds(ui_.characterAnim->Length() + 0.5);
  if (IsGuideDue()) ui_.characterAnim->SetActive(false);
  ShowGuide();
}

Routine IceLandWord_Intro::CoPlay() {
  // ShowCharacter hides the character again when a guide is due, so it has to be switched back on
  // here.
  ui_.characterAnim->SetActive(true);
  co_await StageIntro::CoPlay();
}

// --- A question ---

void IceLandWord_Play::SetInit() {
  ui_.TextPanel->SetActive(true);
  StartRoutine(CharacterInitMove());
}

Routine IceLandWord_Play::CharacterInitMove() {
  ui_.characterAnim->Play("Skating");
  co_await Seconds(0.2);
  UpdateQuestion();
}

void IceLandWord_Play::UpdateQuestion() {
  StartHint();
  ui_.moveBG->speed = 1;
  SelectQuestion();
  // Places and pictures change before Show(true), while the floes are still hidden, so the player
  // does not see them jump.
  ui_.floes.Scatter(kFloeMargins);
  DealPictures(ui_.floes.bubbleImage);
  ui_.wordText->SetText(Highlighted(Target(), "C00000", "FFFFFF"));
  ui_.floes.Show(true);
  PlaySound(kQuestionSound);
  playState = PlayState::PLAY;
  // Runs under a name so that ImageMove can stop it when an answer comes before the time is up.
  StartRoutine(kGlideRoutine, CoShowBTN());
}

Routine IceLandWord_Play::CoShowBTN() {
  co_await ui_.floes.Glide(kGlideSeconds);
  ImageMove(nullptr);
}

void IceLandWord_Play::DragDrop() {
  const float x = Input::Pointer().x / kWorldUnit;
  if (Input::Pressed()) newPointX = x;
  if (Input::Released()) CharacterMove(x - std::exchange(newPointX, 0));
}

void IceLandWord_Play::CharacterMove(float swipe) {
  PlaySound(kPushSound);
  // Drops the old motion first, so that quick swipes replace one another instead of adding up.
  ui_.character->SetVelocity({});
  ui_.character->AddForce({PushOfSwipe(swipe), 0});
}

// --- After the answer ---

void IceLandWord_Play::ImageMove(const Node* touched) {
  // Several contacts and the time-out can arrive for one question; those after the first end here,
  // so it is judged once.
  if (!IsOpen()) return;
  CloseQuestion();
  ui_.character->SetVelocity({});
  ui_.moveBG->speed = 0;
  bool right = false;
  for (int floe = 0; floe < kFloeCount; ++floe) {
    // A null pointer matches no floe, so a time-out or a bank leaves right at false and takes the
    // path of a wrong picture.
    if (&*ui_.floes.wordBTNs[floe] != touched) continue;
    ui_.floes.wordBTNs[floe]->BringToFront();
    right = floe == answerNum;
  }
  // On a time-out this code runs inside the glide routine itself, so the follow-up gets a routine
  // of its own, started before the glide is stopped.
  StartRoutine(CoImageMove(right));
  StopRoutine(kGlideRoutine);
  tween::Cancel(*ui_.floes.btnPanel);
}

Routine IceLandWord_Play::CoImageMove(bool right) {
  co_await Seconds(0.1);
  ui_.character->SetVelocity({});  // A push in the frame of the time-out takes effect only after it.
  Judge(right);
  StartRoutine(right ? SuccessImageMove() : FailImageMove());
}

Routine IceLandWord_Play::SuccessImageMove() {
  co_await Seconds(0.6);
  PlaySound(kFloesGoSound);
  ui_.floes.Show(false);
  co_await Seconds(0.3);

  AddPoint();
  ShowRight();
  ui_.characterAnim->Play("successAnim");
  co_await Seconds(1.5);
  RePlaySound();
  co_await Seconds(2);

  loop.Advance();
  ui_.characterAnim->Play("Skating");
  if (!IsWon()) {
    UpdateQuestion();
    co_return;
  }
  co_await Seconds(0.5);
  ui_.wordText->SetText({});
  co_await CoMoveBoat();
}

Routine IceLandWord_Play::FailImageMove() {
  PlaySound(kWrongSound);
  ShowTryAgain();
  TakeHearts();
  ui_.characterAnim->Play("failAnim");
  co_await Seconds(1.5);

  PlaySound(kFloesGoSound);
  ui_.floes.Show(false);
  loop.Advance();
  if (IsLost()) {
    co_await CoLose();
    co_return;
  }
  ui_.characterAnim->Play("Skating");
  SlideHome();
  // Outlasts the slide of 1 second, so the skater is home before the next floes appear.
  co_await Seconds(1.2);
  UpdateQuestion();
}

void IceLandWord_Play::SlideHome() const {
  tween::MoveX(ui_.character->GetNode(), ui_.characterInitPoint->X(), 1);
}

// --- The end ---

Routine IceLandWord_Play::CoMoveBoat() {
  ui_.characterAnim->Play("BackIdle");
  ui_.TextPanel->SetActive(false);
  Node& boat = *ui_.wordBoat;
  boat.SetPosition({0, kBoatFarY});
  boat.SetScale(0);
  boat.SetActive(true);
  PlaySound(kBoatSound);
  tween::MoveY(boat, kBoatNearY, 2);
  tween::Scale(boat, 1, 2);
  // The rise and the growth of the boat run side by side for 2 seconds; the cracks open after both
  // are done.
  co_await Seconds(2.3);
  co_await ui_.cracks.Open(parts.actionSoundManager);

  SlideHome();
  ui_.characterAnim->Play("complete");
  AddBonus();
  co_await CoComplete();
  // RetryUnderFade returns an action, and the second pair of parentheses runs it. The cracks must
  // be hidden first, or they would still be open in the new round.
  ReportWin({this, [this] {
               ui_.cracks.Hide();
               RetryUnderFade()();
             }});
}

Routine IceLandWord_Play::CoLose() {
  log::Debug("Die  FailImageMove  word");
  ui_.character->GetNode().SetX(ui_.characterInitPoint->X());
  ui_.characterAnim->Play("Fail");
  co_await Seconds(2);

  ui_.wordText->SetText({});
  ui_.TextPanel->SetActive(false);
  DropScore();
  HideControls();
  ReportLoss(RetryUnderFade());
}

}  // namespace lyrabee::IceLand
