/*
 * Runs the stage card as a chain of routines. `Show` resets the card and asks the lesson manager
 * to start the stage; its answer starts `CoShowTitle`, which fades in, drops the pictures and
 * speaks, then hands over to `CoHideTitle` and the caller's action. `SkipTitle` cuts into that
 * chain, guided by the two flags.
 */
#include "shell/overlay/activity_game_title.h"

#include "core/account/lesson_manager.h"
#include "core/media/sound_manager.h"

namespace lyrabee {
namespace {

constexpr double kLeadIn = 0.3;
constexpr double kFadeSeconds = 0.5;
constexpr double kDropSeconds = 0.5;
constexpr float kDropScale = 3;

}  // namespace

void ActivityGameTitle::Init() {
  StopAllRoutines();
  tween::Cancel(GetNode());
  CurTitleTween.Cancel();
  CurTitleSound = nullptr;
  IsShowTitle = false;
  IsHiding = false;
  ui_.ImgStage->SetActive(false);
  for (const auto& number : ui_.arStageNum) number->SetActive(false);
}

void ActivityGameTitle::Show(int stage, Action<> onfinish) {
  OnFinish = std::move(onfinish);
  Init();
  SetActive(true);
  SetAlpha(0);
  Container::LessonManager::Instance().StudyStart_Game(
      stage, {this, [this, stage] { StartRoutine(CoShowTitle(stage)); }});
}

Routine ActivityGameTitle::CoShowTitle(int stage) {
  co_await Seconds(kLeadIn);
  tween::Fade(GetNode(), 1, kFadeSeconds);
  co_await Seconds(kFadeSeconds);

  IsShowTitle = true;
  // The number drops only when the word has landed, while the voices run on their own clock. Stage
  // 2 uses index 1 in both arrays.
  DropIn(*ui_.ImgStage, {this, [this, stage] { DropIn(*ui_.arStageNum.at(stage - 1), {}); }});
  co_await CoSay(ui_.acTitle);
  co_await CoSay(ui_.arStage.at(stage - 1));

  // From here on a skip is refused, as the card is already leaving.
  IsShowTitle = false;
  co_await CoHideTitle();
}

Routine ActivityGameTitle::CoHideTitle() {
  // After a skip `IsShowTitle` is still true, so this flag is what stops a second skip from
  // starting another fade.
  IsHiding = true;
  tween::Fade(GetNode(), 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  SetActive(false);
  OnFinish();
}

Routine ActivityGameTitle::CoSay(AudioClip voice) {
  CurTitleSound = Container::SoundManager::Instance().Play(voice);
  co_await Seconds(voice.Length());
}

void ActivityGameTitle::DropIn(Node& picture, Action<> then) {
  picture.SetScale(kDropScale);
  picture.SetActive(true);
  CurTitleTween = tween::Scale(picture, 1, kDropSeconds, {.ease = Ease::kOutBounce, .then = std::move(then)});
}

void ActivityGameTitle::SkipTitle() {
  if (!IsShowTitle || IsHiding) return;
  // Ends the waiting `CoShowTitle` first; otherwise it would go on to hide the card and run
  // `OnFinish` a second time.
  StopAllRoutines();
  CurTitleTween.Cancel();
  Container::SoundManager::Instance().StopSound(CurTitleSound);
  StartRoutine(CoHideTitle());
}

}  // namespace lyrabee
