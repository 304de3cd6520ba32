/*
 * Plays the stage of bubbles: a tap sends out the frog's tongue, and the answer is scored when it
 * arrives. ImageMove closes the question and starts CoImageMove, whose ResultCheck leads to
 * SuccessImageMove or FailImageMove. Each of these advances the loop, then deals again through
 * UpdateQuestion or ends in CoWin or CoLose. `answerNum` and the button numbers are both indices
 * into the choices of the current question.
 */
#include "games/rain/sound_stage.h"

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Rainy {
namespace {

constexpr const char* kAttackSound = "02";
constexpr const char* kTongueSound = "03";
constexpr const char* kCloudSound = "04";
constexpr const char* kBubblesGoneSound = "06";

constexpr double kBurstSeconds = 0.5;
constexpr double kQuickFadeSeconds = 1.0 / 3;
constexpr double kStormSeconds = 2;
constexpr int kSprayDrops = 18;

}  // namespace

// --- A question ---

Rainy_Play::Rainy_Play(StageParts parts, PictureStageScene scene, Particles& spray)
    : PictureStagePlay(std::move(parts), std::move(scene)), spray_(spray) {}

void Rainy_Play::OnAttach() {
  // Bound once for the whole stage. A handler keeps only the number of its bubble, and the choice
  // behind it is looked up at each tap.
  for (int num = 0; const auto& bubble : pond.wordBTNs.buttons) {
    bubble->SetOnClick({this, &Rainy_Play::ImageMove, num++});
  }
}

void Rainy_Play::UpdateQuestion() {
  DealQuestion();
  RePlaySound();
  OpenQuestion();
}

void Rainy_Play::ImageMove(int num) {
  if (!TakesTap()) return;
  // Closed before the routine first waits, so that a second tap during the attack finds no open
  // question.
  CloseQuestion();
  StartRoutine(CoImageMove(num));
}

Routine Rainy_Play::CoImageMove(int num) {
  PlaySound(kAttackSound);
  pond.frog.characterAnim->Play("Attack");
  co_await Seconds(0.2);
  PlaySound(kTongueSound);
  co_await pond.frog.CoAttack(Choice(num).WorldPosition());
  ResultCheck(num == answerNum);
}

// --- After the answer ---

Routine Rainy_Play::SuccessImageMove() {
  AddPoint();
  ShowRight();
  ShowTime();
  co_await Seconds(1.5);
  RePlaySound();
  co_await Seconds(2);
  BombBubble();
  co_await Seconds(1);
  co_await CoRaiseCloud();

  loop.Advance();
  pond.frog.characterAnim->Play(IsWon() ? "Success" : "Grate");
  co_await Seconds(2);
  if (IsWon()) {
    co_await CoWin();
  } else {
    UpdateQuestion();
  }
}

void Rainy_Play::BombBubble() {
  // The bubbles and the wrong pictures take half a second to vanish, the right picture only a
  // third.
  for (int num = 0; num < std::ssize(choices); ++num) {
    tween::Tint(*pond.wordBTNs.grounds[num], kTransparent, kBurstSeconds);
    tween::Tint(*pond.wordBTNs.pictures[num], kTransparent,
                num == answerNum ? kQuickFadeSeconds : kBurstSeconds);
  }
  // Moved first, so that the burst starts from the right bubble.
  spray_->GetNode().SetWorldPosition(Choice(answerNum).WorldPosition());
  spray_->Burst(kSprayDrops);
}

Routine Rainy_Play::CoRaiseCloud() {
  // Has to run before `loop.Advance()`, because Level() picks the cloud: level 0 is the leftmost.
  // `at` throws beyond the last cloud.
  const WordClouds::Cloud& cloud = pond.sky_row.cloudes.at(Level());
  PlaySound(kCloudSound);
  cloud.label->SetText(Highlighted(Target(), "C00000", "000000"));
  // Placed and made transparent before it is switched on, or it would flash up for a moment where
  // it was last.
  cloud.node->SetWorldPosition(Choice(answerNum).WorldPosition());
  cloud.node->SetAlpha(0);
  cloud.node->SetActive(true);
  tween::Fade(*cloud.node, 1, kQuickFadeSeconds);
  co_await Seconds(1);
  // Not awaited: the cloud still rises while SuccessImageMove goes on, and the two seconds waited
  // there outlast these 1.5.
  tween::Move(*cloud.node, cloud.cloudePoint->Position(), 1.5);
}

Routine Rainy_Play::FailImageMove() {
  loop.Advance();
  // Hearts go before IsLost is asked, so the last one lost leads to "Fail2" and CoLose.
  TakeHearts();
  ShowTryAgain();
  pond.frog.characterAnim->Play(IsLost() ? "Fail2" : "incorrect");
  co_await Seconds(1);
  pond.wordBTNs.animator->Play("End");
  co_await Seconds(1);
  if (IsLost()) {
    co_await CoLose();
  } else {
    UpdateQuestion();
  }
}

// --- The end ---

Routine Rainy_Play::CoWin() {
  pond.wordBTNs.SetShown(false);
  co_await Seconds(0.5);
  pond.sky_row.Sink();
  co_await Seconds(1.8);
  co_await CoRain();
  AddBonus();
  co_await Seconds(3);
  co_await CoComplete();
  ReportWin(RetryAtOnce());
}

Routine Rainy_Play::CoLose() {
  pond.wordBTNs.SetShown(false);
  PlaySound(kBubblesGoneSound);
  co_await Seconds(1);
  // The retry goes along to CoStorm, and nothing is left to do here once the storm is over.
  co_await CoStorm(kStormSeconds, kStormSeconds, RetryAtOnce());
}

}  // namespace lyrabee::Rainy
