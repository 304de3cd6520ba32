/*
 * Runs the popup that closes a stage or an activity. `Show` stores the caller's two actions,
 * switches the pieces that fit the outcome, fills in the texts, plays the sounds and bounces the
 * board. The button handlers then work with what the last `Show` stored, and `Hide` drops both
 * actions again.
 */
#include "shell/overlay/result.h"

#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/android_manager.h"
#include "core/media/sound_manager.h"
#include "engine/random.h"
#include "engine/widgets/label.h"
#include "shell/overlay/panels.h"
#include "shell/overlay/try_again_voice.h"

namespace lyrabee::Container {
namespace {

constexpr float kPraiseVoiceDelay = 0.3F;
constexpr float kStartScale = 0.8F;
constexpr float kPeakScale = 1.2F;
constexpr double kGrowSeconds = 0.2;
constexpr double kSettleSeconds = 0.15;

}  // namespace

void CommonUI_Result::Show(Action<> callback_retry, Action<> callback_next, ResultPopupType result_type,
                           const std::string& points, const std::string& video_path) {
  Callback_Retry = std::move(callback_retry);
  Callback_Next = std::move(callback_next);
  // Each type other than `GoSongFolio` empties the path, so `OnShare` does nothing there and no
  // path from an earlier `Show` lingers.
  share_video_path = result_type == ResultPopupType::GoSongFolio ? video_path : "";
  ChangeType(result_type);
  SetActive(true);

  if (result_type == ResultPopupType::Fail) {
    ui_.Txt_TryAgain->SetText(SayTryAgain(ui_.arTryAgainSound));
    SoundManager::Instance().Play(ui_.acFail);
  } else {
    Praise(points);
  }

  Node& board = *ui_.objPopup;
  board.SetScale(kStartScale);
  tween::Scale(board, kPeakScale, kGrowSeconds, {.ease = Ease::kOutSine});
  // Waits for the first tween: the board goes from 0.8 to 1.2 in 0.2 seconds, then back to 1 by
  // 0.35 seconds. Without the delay both tweens would drive the scale at once.
  tween::Scale(board, 1, kSettleSeconds, {.delay = kGrowSeconds});
}

void CommonUI_Result::Praise(const std::string& points) {
  const LessonManager& flow = LessonManager::Instance();
  // The lookup may find nothing. The headline then stays blank and no voice follows, but the
  // points and the jingle still come.
  const auto praise = DataManager::Instance().GetResultFeedbackData(flow.CurStep, flow.CurLesson);
  ui_.txtFeedback->SetText(praise ? praise->ResultText + "!" : "");
  ui_.txtScore->SetText(points);
  SoundManager& sounds = SoundManager::Instance();
  sounds.Play(ui_.acSuccess);
  if (praise) sounds.Play(Random::Pick(praise->arSound), kPraiseVoiceDelay);
}

void CommonUI_Result::ChangeType(ResultPopupType result_type) {
  const bool failed = result_type == ResultPopupType::Fail;
  for (const auto& piece : ui_.objSuccess) piece->SetActive(!failed);
  for (const auto& piece : ui_.objFail) piece->SetActive(failed);
  // The type's number is the index of its button group, so `objBtns` must keep the order of
  // `ResultPopupType`.
  ShowOnly(ui_.objBtns, static_cast<int>(result_type));
}

void CommonUI_Result::Hide() {
  Callback_Retry = {};
  Callback_Next = {};
  SetActive(false);
}

void CommonUI_Result::OnRetry() {
  // `Hide` empties `Callback_Retry`, so hiding first would leave nothing to call. `OnNext` keeps
  // the same order.
  Callback_Retry();
  Hide();
}

void CommonUI_Result::OnNext() {
  Callback_Next();
  Hide();
}

void CommonUI_Result::OnShare() {
  if (!share_video_path.empty()) AndroidManager::Instance().ShareVideo(share_video_path);
}

}  // namespace lyrabee::Container
