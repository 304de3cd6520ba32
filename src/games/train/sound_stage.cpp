/*
 * Runs the station stage: the intro resets the scene and rolls the train in, then the play panel
 * repeats one round for each question. A tap goes from ImageMove() through the flight in
 * CoImageMove() to ResultCheck(), which starts the success or the fail routine. Either one
 * advances the loop and leads to UpdateQuestion() or to an ending. The tapped index and the two
 * saved world positions are set before the flight, and the later steps rely on them.
 */
#include "games/train/sound_stage.h"

#include "base/log.h"
#include "core/content/common_util.h"
#include "engine/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picture.h"
#include "games/train/toy_train.h"

namespace lyrabee::Train {
namespace {

constexpr const char* kArrivalSound = "01";
constexpr const char* kFlightSound = "02-1";
constexpr const char* kReturnSound = "02-2";
constexpr const char* kDeliverySound = "03";
constexpr const char* kRightSound = "04";
constexpr const char* kLostSound = "08";

/// From a bubble to the feet of the character that fetches it.
constexpr Vec2 kHoldOffset{0, -0.2F * kWorldUnit};
/// A bubble shrinks on its way to the wagon, so that it keeps clear of the other one.
constexpr float kDeliveredScale = 0.75F;
/// A car's picture waits this far down in its parcel.
constexpr float kPackedPictureY = -60;

// Lowers the pictures as well as hiding them, because CoWin() raises them to 0 and would show no
// movement on a replay.
void EmptyCars(const SoundStageScene& scene) {
  for (const auto& car : scene.cars) {
    car.parcel->SetActive(false);
    car.picture->SetActive(false);
    car.picture->GetNode().SetY(kPackedPictureY);
  }
}

}  // namespace

// --- The intro ---

void TrainIntro_Intro::SetGameInit() {
  ShowSoundButton(false);
  BlockTouches(true);
  ui_.bagObj->SetActive(true);
  for (const auto& bubble : ui_.wordBTNs) bubble->SetActive(false);
  EmptyCars(ui_);
  ui_.train->Play("Hide");
  // A replay brings the train back from its end point. ToyTrain takes so long a jump in one frame
  // as a placement, so the wheels do not roll.
  ui_.train->GetNode().SetPosition(ui_.trainInitPoint->Position());
}

Routine TrainIntro_Intro::TrainInitMove() {
  PlaySound(kArrivalSound);
  co_await Seconds(2.5);
  // The move takes 1.2 of the 1.5 seconds waited, so the guide appears 0.3 seconds after the train
  // has stopped.
  tween::MoveX(ui_.train->GetNode(), ui_.trainPoint->X(), 1.2);
  co_await Seconds(1.5);
  ShowGuide();
}

// --- A question ---

void TrainIntro_Play::SetInit() {
  log::Debug("setInit");
  ui_.bagObj->SetActive(false);
  ui_.bagObj2->SetActive(true);
  rotationCheck = false;
  // Each bubble's click carries its place in wordBTNs, the same number that ResultCheck() compares
  // with answerNum.
  for (int num = 0; const auto& bubble : ui_.wordBTNs) {
    bubble->SetOnClick({this, &TrainIntro_Play::ImageMove, num++});
  }
  // Has to be read while the character is still at rest, since every flight returns to this
  // position.
  initCharacterPos = ui_.character->WorldPosition();
  UpdateQuestion();
}

void TrainIntro_Play::UpdateQuestion() {
  log::Debug("update Question");
  StartHint();
  SelectQuestion();
  // The last flight brought the character to the front. This puts it behind the bubbles again.
  ui_.character->SetSiblingIndex(0);
  playState = PlayState::PLAY;
  RePlaySound();
  // Also undoes the last round, in which the tapped bubble was moved, shrunk and perhaps hidden.
  PlaceBubbles();
  DealPictures(ui_.bubbleImage);
  ui_.btnAnim->Play("Start");
}

void TrainIntro_Play::PlaceBubbles() {
  // One keeps to the left of the area and one to the right, so they never overlap.
  constexpr int kLeftEnd = GLOBAL::BASE_SCREEN_WIDTH / -3;
  // The bounds lie 7/30 of the screen width apart. A width of 1920 would give -640 and -192, a
  // distance of 448 between centres, more than the 320 units of a bubble.
  constexpr int kRightStart = GLOBAL::BASE_SCREEN_WIDTH / -10;
  const auto between = [](float min, float max) {
    return Random::Range(static_cast<int>(min), static_cast<int>(max));
  };
  const Vec2 min = ui_.initUnderLeftPoint->Position();
  const Vec2 max = ui_.initUpRightPoint->Position();
  for (int num = 0; const auto& button : ui_.wordBTNs) {
    Node& bubble = button->GetNode();
    // The first button takes the left part and the other the right. They share one range of
    // heights, so only x keeps them apart.
    const int x = num++ == 0 ? between(min.x, kLeftEnd) : between(kRightStart, max.x);
    bubble.SetPosition({x, between(min.y, max.y)});
    bubble.SetScale(1);
    bubble.SetActive(true);
  }
}

// Means something only after ImageMove() has stored the index. It finds the bubble under whichever
// parent holds it at the time.
Node& TrainIntro_Play::TappedBubble() const { return ui_.wordBTNs[currentBTNNum]->GetNode(); }

void TrainIntro_Play::OnUpdate() {
  // The angle is worked out anew in each frame because the character is flying and its direction
  // to the bubble changes.
  if (rotationCheck) {
    ui_.character->SetRotation(
        CommonUtil::GetAngle(TappedBubble().WorldPosition(), ui_.character->WorldPosition()));
  }
  WordStagePlay::OnUpdate();
}

void TrainIntro_Play::ImageMove(int num) {
  if (!TakesTap()) return;
  CloseQuestion();
  BlockTouches(true);
  // Must be set before the routine starts, as its first lines look up the tapped bubble.
  currentBTNNum = num;
  StartRoutine(CoImageMove());
}

Routine TrainIntro_Play::CoImageMove() {
  Node& character = *ui_.character;
  Node& bubble = TappedBubble();
  rotationCheck = true;
  // Saved before the bubble changes parent, and in world space, so that FailImageMove() can send
  // it back from the wagon.
  initImgTrs = bubble.WorldPosition();
  ui_.characterAnim->Play("Fly");
  tween::MoveWorld(character, initImgTrs + kHoldOffset, 0.5);
  PlaySound(kFlightSound);
  // The flight lasts 0.5 seconds, so the character reaches for the bubble shortly before it
  // arrives.
  co_await Seconds(0.4);

  ui_.characterAnim->Play("BubbleHold");
  co_await Seconds(ui_.characterAnim->Length() + 0.2);

  // The turning has to end before the bubble becomes a child. Otherwise the character would chase
  // a target that turns along with it.
  rotationCheck = false;
  bubble.SetParent(character);
  character.BringToFront();
  // Level() picks the wagon here and again in SuccessImageMove(), where it is read before the loop
  // advances so that both mean the same wagon.
  const Vec2 delivery = ui_.cars[Level()].setPoint->WorldPosition();
  tween::MoveWorld(character, delivery + kHoldOffset, 1.5, {.ease = Ease::kOutBack});
  tween::Scale(bubble, kDeliveredScale, 1);
  co_await Seconds(1.4);

  PlaySound(kDeliverySound);
  co_await Seconds(0.5);

  ui_.characterAnim->Play("Fly");
  // Leaves the bubble at the wagon while the character flies home. PlaceBubbles() also needs this
  // parent, as its positions are local to it.
  bubble.SetParent(ui_.btnAnim->GetNode());
  tween::MoveWorld(character, initCharacterPos, 0.7);
  co_await Seconds(0.7);

  ui_.characterAnim->Play("Idle");
  ResultCheck();
}

void TrainIntro_Play::ResultCheck() {
  const bool right = currentBTNNum == answerNum;
  Judge(right);
  StartRoutine(right ? SuccessImageMove() : FailImageMove());
}

Routine TrainIntro_Play::SuccessImageMove() {
  AddPoint();
  ShowRight();
  co_await Seconds(0.3);
  PlaySound(kRightSound);
  co_await Seconds(1.2);
  RePlaySound();
  ui_.characterAnim->Play("Answer");
  co_await Seconds(2);

  // Only the parcel appears now. The picture gets its art but stays hidden until CoWin().
  ui_.cars[Level()].picture->SetArt(Target().spWordImg);
  ui_.cars[Level()].parcel->SetActive(true);
  ui_.train->Load(Level());
  TappedBubble().SetActive(false);
  // Advances before asking IsWon(). On a win the routine ends here, so no further question is
  // dealt.
  loop.Advance();
  if (IsWon()) {
    StartRoutine(CoWin());
    co_return;
  }

  ui_.btnAnim->Play("Hide");
  co_await Seconds(0.8);
  ui_.characterAnim->Play("Idle");
  UpdateQuestion();
}

Routine TrainIntro_Play::FailImageMove() {
  ShowTryAgain();
  TakeHearts();
  co_await Seconds(0.3);

  PlaySound(kReturnSound);
  // Flies back in world space and grows from 0.75 to full size in the same half second.
  tween::MoveWorld(TappedBubble(), initImgTrs, 0.5, {.ease = Ease::kInBack});
  tween::Scale(TappedBubble(), 1, 0.5);
  loop.Advance();
  if (IsLost()) {
    StartRoutine(CoLose());
    co_return;
  }

  ui_.characterAnim->Play("Mistake");
  co_await Seconds(1.5);
  ui_.btnAnim->Play("Hide");
  co_await Seconds(0.8);
  UpdateQuestion();
  ui_.characterAnim->Play("Idle");
}

// --- The end ---

Routine TrainIntro_Play::CoWin() {
  // The pictures rise from -60 to 0 in the half second that is waited for below.
  for (const auto& car : ui_.cars) {
    car.picture->SetActive(true);
    tween::MoveY(car.picture->GetNode(), 0, 0.5);
  }
  AddBonus();
  co_await Seconds(0.5);

  ui_.train->Play("Show");
  ui_.characterAnim->Play("GameSuccess");
  ui_.btnAnim->Play("Hide");
  co_await Seconds(2.3);

  ui_.characterAnim->SetTrigger("IdleTrigger");
  ui_.bagObj->SetActive(true);
  ui_.bagObj2->SetActive(false);
  co_await Seconds(2.2);

  ui_.train->Play("MiniCharacterShow");
  co_await Seconds(1.5);
  tween::MoveX(ui_.train->GetNode(), ui_.trainEndPoint->X(), 2, {.ease = Ease::kInBack});
  co_await Seconds(2);
  co_await CoComplete();

  ReportWin({this, &TrainIntro_Play::Replay});
  ui_.train->Play("HideTrigger");
  ui_.characterAnim->Play("Idle");
  // Stays hidden after the win is reported, until CoReplay() shows it again behind the black
  // screen.
  ui_.character->SetActive(false);
  ui_.character->SetWorldPosition(initCharacterPos);
}

Routine TrainIntro_Play::CoLose() {
  co_await Seconds(0.8);
  ui_.btnAnim->Play("Hide");
  co_await Seconds(0.8);

  ui_.train->Play("Fail");
  PlaySound(kLostSound);
  co_await Seconds(1.5);

  DropScore();
  ui_.characterAnim->Play("GameFail");
  co_await Seconds(1.2);

  HideControls();
  ReportLoss(RetryUnderFade());
  ui_.characterAnim->Play("Idle");
}

void TrainIntro_Play::Replay() { StartRoutine(CoReplay()); }

Routine TrainIntro_Play::CoReplay() {
  // RetryUnderFade() returns an action, and the second pair of brackets runs it at once.
  RetryUnderFade()();
  co_await Seconds(1.5);  // By now the screen is black.
  ui_.character->SetActive(true);
}

}  // namespace lyrabee::Train
