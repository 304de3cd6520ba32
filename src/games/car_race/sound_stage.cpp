/*
 * Runs the sound stage from the choice of a car to the reported result. The intro locks in the
 * first card tapped and drives that car up. In play, EarlyDirectionMove sets the road scrolling
 * and has the pictures dealt while the bubbles are hidden, CobgDirection stops the road and opens
 * the question, and ImageMove passes a tap on to the success or failure routine. Those lead back
 * to EarlyDirectionMove until an ending takes over.
 */
#include "games/car_race/sound_stage.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Racing {
namespace {

constexpr const char* kChooseVoice = "choose";
constexpr const char* kChosenSound = "09-3";
constexpr const char* kDriveSound = "1-2";
constexpr const char* kCrashSound = "5";

constexpr float kChosenScale = 1.15F;
constexpr int kBlinks = 5;
constexpr double kBlinkSeconds = 0.1;

constexpr double kDriveSeconds = 3.2;
/// The answer is on one of the first two buttons. Their places are mixed, so nobody can tell.
constexpr int kAnswerButtons = 2;
constexpr float kMiddleLaneReach = 490;

}  // namespace

// --- The intro ---

void Racing_Intro::OnAttach() {
  for (int num = 0; const auto& card : ui_.playerBTNs) {
    card.button->SetOnClick({this, &Racing_Intro::ButtonClick, num++});
  }
}

void Racing_Intro::SetGameInit() {
  ui_.ending.Hide();
  ui_.playerCar->HideCars();
  ui_.bubbleBTNs.SetShown(false);
  BlockTouches(false);
  isPlayerCheck = false;
}

void Racing_Intro::OnTitleFinished() {
  ui_.btnPanel->SetActive(true);
  PlaySound(kChooseVoice);
}

void Racing_Intro::ButtonClick(int num) {
  // The exchange returns the old value: the first tap gets false and goes on, a second one gets
  // true and is dropped.
  if (std::exchange(isPlayerCheck, true)) return;
  BlockTouches(true);
  ui_.playerCar->Choose(num);
  PlaySound(kChosenSound);
  StartRoutine(ButtonMove(num));
}

Routine Racing_Intro::ButtonMove(int num) {
  const SoundStageScene::Card& card = ui_.playerBTNs[num];
  Node& button = card.button->GetNode();
  card.car->Play("Chosen");
  card.frame->SetActive(true);
  for (float time = 0; time < 1;) {
    time += Time::Delta();
    // Each frame goes part of the way from the present scale, not from the first one. At time 0.1
    // a scale of 1 becomes 1.015, at 0.2 that becomes 1.042; the last pass has a share of 1 and
    // lands on kChosenScale.
    button.SetScale(Lerp(button.Scale().x, kChosenScale, Clamp01(time)));
    co_await NextFrame();
  }
  // Ten steps of 0.1 s, hidden on even ones and shown on odd ones. Step 9 leaves the frame on for
  // the pause that follows.
  for (int step = 0; step < 2 * kBlinks; ++step) {
    card.frame->SetActive(step % 2 == 1);
    co_await Seconds(kBlinkSeconds);
  }

  co_await Seconds(0.5);
  ui_.btnPanel->SetActive(false);
  card.frame->SetActive(false);
  button.SetScale(1);
  co_await CoDriveUp(ui_.playerCar);
}

// --- A question ---

void Racing_Play::OnAttach() {
  for (int num = 0; const auto& bubble : ui_.bubbleBTNs.buttons) {
    bubble->SetOnClick({this, &Racing_Play::ImageMove, num++});
  }
}

Routine Racing_Play::EarlyDirectionMove(bool reset_car) {
  ui_.bubbleBTNs.SetShown(false);
  if (reset_car) ui_.playerCar->StartCar();
  PlaySound(kDriveSound);
  StartRoutine(CobgDirection());
  // Has to stay shorter than kDriveSeconds: CobgDirection runs alongside and shows the bubbles at
  // 3.2 s, so the question must be dealt by then.
  co_await Seconds(2);
  UpdateQuestion();
}

Routine Racing_Play::CobgDirection() {
  Animator& road = *ui_.bgAnim;
  if (road.State() != "Move") road.Play("Move");  // Otherwise it goes on from where it was stopped.
  road.SetSpeed(1);
  co_await Seconds(kDriveSeconds);
  road.SetSpeed(0);

  StartHint();
  playState = PlayState::PLAY;
  RePlaySound();
  ui_.bubbleBTNs.SetShown(true);
  ui_.bubbleBTNs.animator->Play("Show");
}

void Racing_Play::UpdateQuestion() {
  StartHint();
  SelectQuestion();
  DealPictures(ui_.bubbleBTNs.pictures, kAnswerButtons);
  const std::vector<int> places = DrawOrder(static_cast<int>(ui_.btnSetPoints.size()));
  for (int num = 0; const auto& bubble : ui_.bubbleBTNs.buttons) {
    // With the order 2, 0, 1 button 0 goes to x 600, button 1 to -600 and button 2 to 0. A
    // button's number therefore says nothing about its side, and FailImageMove reads the side from
    // its X.
    bubble->GetNode().SetPosition(ui_.btnSetPoints[places[num++]]->Position());
  }
}

void Racing_Play::ImageMove(int num) {
  if (!TakesTap()) return;
  PlaySound(kTouchSound);
  Judge(num == answerNum);
  StartRoutine(num == answerNum ? SuccessImageMove(num) : FailImageMove(num));
}

// --- After the answer ---

Routine Racing_Play::SuccessImageMove(int num) {
  AddPoint();
  ShowRight();
  co_await Seconds(1.7);
  ShowOnly(ui_.bubbleBTNs.buttons, num);
  co_await Seconds(0.3);
  ui_.bubbleBTNs.animator->Play("Bounce");
  RePlaySound();
  co_await Seconds(1.2);
  ui_.bubbleBTNs.animator->Play("End");
  co_await Seconds(0.5);

  loop.Advance();
  StartRoutine(IsWon() ? CoWin() : EarlyDirectionMove(false));
}

Routine Racing_Play::FailImageMove(int num) {
  log::Debug("실패");
  co_await ui_.playerCar->Steer(SideOf(ui_.bubbleBTNs.buttons[num]->GetNode().X(), kMiddleLaneReach));
  loop.Advance();
  TakeHearts();
  ShowTryAgain();
  co_await Seconds(2);

  ui_.playerCar->Play("FailCar");
  co_await Seconds(0.5);
  PlaySound(kCrashSound);
  co_await Seconds(2.5);
  if (IsLost()) {
    StartRoutine(CoLose());
    co_return;
  }

  ui_.bubbleBTNs.animator->Play("End");
  co_await Seconds(0.5);
  StartRoutine(EarlyDirectionMove(true));
}

// --- The end ---

Routine Racing_Play::CoWin() {
  ui_.bubbleBTNs.SetShown(false);
  ui_.playerCar->Play("EndCar");
  PlaySound(kDriveSound);
  PlaySound(kDriveOffSound);
  co_await Seconds(1.5);
  AddBonus();
  co_await CoComplete();
  ReportWin(RetryAtOnce());
}

Routine Racing_Play::CoLose() {
  DropScore();
  HideControls();
  ui_.ending.Show();
  PlaySound(kEndingSound);
  co_await Seconds(3);
  // FailImageMove left the car in "FailCar", so it goes back to "Idle" before the loss is
  // reported.
  ui_.playerCar->Play("Idle");
  ReportLoss(RetryAtOnce());
}

}  // namespace lyrabee::Racing
