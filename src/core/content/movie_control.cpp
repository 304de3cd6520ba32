/*
 * Runs a video's control bar: each frame it copies the play time into the slider, the clocks and
 * the captions, and turns button and slider input into calls on the player. The slider works both
 * ways, so currentSeekValue holds the last position written by playback and only a differing value
 * counts as a seek. The fading bar adds an idle count, a tween and its own callbacks around the
 * base methods. Its input handlers end in ShowControl, which restarts that count. OnAttach must
 * run first, since it binds the widgets and picks the visible play button.
 */
#include "core/content/movie_control.h"

#include <cmath>

#include "core/account/shell_link.h"
#include "core/account/time_utility.h"
#include "engine/time.h"

namespace lyrabee {
namespace {

constexpr float TIME_MULTIPLE_VALUE = 0.001F;
constexpr float kIdleSeconds = 2;
constexpr double kFadeSeconds = 0.5;

// Drops the fraction of a second: 61500 ms becomes 61.5 and is shown as 61 seconds. A bar without
// this label is left alone.
void ShowTime(const Ref<Label>& label, float milliseconds) {
  if (!label) return;
  label->SetText(
      Content::Common::TimeUtility::getTimeString(static_cast<unsigned>(milliseconds * TIME_MULTIPLE_VALUE)));
}

}  // namespace

void MovieControl::OnAttach() {
  // The handlers are virtual, so binding the base methods still reaches the overrides of a derived
  // bar.
  parts_.PlayButton->AddOnClick({this, &MovieControl::OnPlayAndPauseButton});
  parts_.PauseButton->AddOnClick({this, &MovieControl::OnPlayAndPauseButton});
  if (parts_.btnCaption_On) parts_.btnCaption_On->AddOnClick({this, &MovieControl::OnCaption_On});
  if (parts_.btnCaption_Off) parts_.btnCaption_Off->AddOnClick({this, &MovieControl::OnCaption_Off});
  if (Slider* slider = parts_.videoSlider.Get()) {
    slider->touch.on_press = {this, &MovieControl::OnVideoSliderDown};
    slider->on_change = {this, [this](float /*value*/) { OnVideoSeekSlider(); }};
    slider->touch.on_release = {this, &MovieControl::OnVideoSliderUp};
  }
  SwapPlayButton(Player().IsPlaying());
}

void MovieControl::OnUpdate() {
  // Until the duration is known, the division in UpdateMediabyTime would have no valid divisor.
  if (Player().DurationMs() <= 0) return;
  UpdateMediabyTime(Player().CurrentTimeMs());
  // A video can also play out by itself: the second time round nothing ends it early.
  if (Player().HasEnded()) SwapPlayButton(false);
}

void MovieControl::UpdateMediabyTime(float time) {
  // Set before the slider moves, so that a change reported by SetValue compares equal in
  // OnVideoSeekSlider and does not seek. At 30000 ms of 120000 the value is 0.25.
  currentSeekValue = time / Player().DurationMs();
  if (parts_.caption) parts_.caption->UpdateCaption(static_cast<int>(std::ceil(time)));
  if (parts_.videoSlider) parts_.videoSlider->SetValue(currentSeekValue);
  ShowTime(parts_.txtCurTime, time);
  ShowTime(parts_.txtMaxTime, Player().DurationMs());
}

void MovieControl::FinishPlay() {
  // A video that is paused or already stopped returns here, and Finish does not run.
  if (!Player().IsPlaying() && !Player().HasEnded()) return;
  Player().Stop();
  ShowControl();
  SwapPlayButton(false);
  Finish();
}

void MovieControl::OnPlayAndPauseButton() {
  if (Player().IsPlaying()) {
    OnPause();
  } else {
    OnPlay();
  }
}

void MovieControl::OnPlay() {
  Player().Play();
  SwapPlayButton(true);
}

void MovieControl::OnPause() {
  Player().Pause();
  SwapPlayButton(false);
}

void MovieControl::OnStopButton() const {
  Player().Rewind();
  Player().Stop();
  SwapPlayButton(false);
}

void MovieControl::OnVideoSeekSlider() {
  const Slider* slider = parts_.videoSlider.Get();
  if (slider != nullptr && slider->Value() != currentSeekValue)
    Player().Seek(slider->Value() * Player().DurationMs());
}

void MovieControl::OnVideoSliderDown() {
  // Must be read before the pause below, which would make it false. A video that was paused before
  // the drag thus stays paused on release.
  wasPlayingOnScrub = Player().IsPlaying();
  Player().Pause();
  OnVideoSeekSlider();
}

void MovieControl::OnVideoSliderUp() {
  // The exchange clears the flag, so a release without a new press starts nothing.
  if (std::exchange(wasPlayingOnScrub, false)) Player().Play();
}

void MovieControl::OnCaption_On() {
  if (parts_.caption) parts_.caption->ShowCaption();
  ShowCaptionButtons(false, true);
}

void MovieControl::OnCaption_Off() {
  if (parts_.caption) parts_.caption->HideCaption();
  ShowCaptionButtons(true, false);
}

void MovieControl::SwapPlayButton(bool isPlay) const {
  parts_.PlayButton->SetActive(!isPlay);
  parts_.PauseButton->SetActive(isPlay);
}

void MovieControl::OnTouchedScreen() {
  if (GetNode().IsActive()) {
    HideControl();
  } else {
    ShowControl();
  }
}

void MovieControl::ShowCaptionButtons(bool on, bool off) const {
  if (parts_.btnCaption_On) parts_.btnCaption_On->SetActive(on);
  if (parts_.btnCaption_Off) parts_.btnCaption_Off->SetActive(off);
}

void MovieControl_Ngui::OnAttach() {
  MovieControl::OnAttach();
  if (Parts().objShowControl) Parts().objShowControl->touch.on_press = {this, &MovieControl::ShowControl};
  SetShown(true);
}

void MovieControl_Ngui::OnUpdate() {
  MovieControl::OnUpdate();
  // The count stands still while paused or dragging, and a hidden bar does not start its fade
  // again each frame.
  if (!Player().IsPlaying() || !IsShowControl || IsDraging) return;
  CurHideTime += Time::Delta();
  if (CurHideTime >= kIdleSeconds) HideControl();
}

void MovieControl_Ngui::HideControl() {
  // Comes before the new tween, because SetShown cancels whatever curTween holds. The node stays
  // active and only its alpha falls.
  SetShown(false);
  curTween = tween::Value(GetNode(), 1, 0, kFadeSeconds, {this, &MovieControl_Ngui::SetBarAlpha});
}

void MovieControl_Ngui::ShowControl() {
  SetShown(true);
  SetBarAlpha(1);
}

void MovieControl_Ngui::SetShown(bool shown) {
  IsShowControl = shown;
  CurHideTime = 0;
  // A fade still running would otherwise go on lowering the alpha after ShowControl has set it to
  // 1.
  curTween.Cancel();
  if (Parts().objShowControl) Parts().objShowControl->SetActive(!shown);
}

void MovieControl_Ngui::SetBarAlpha(float alpha) {
  GetNode().SetAlpha(alpha);
  Container::Shell().SetCommonAlpha(Container::CommonButtonType::Home, alpha);
  OnHideUpdate(alpha);
}

void MovieControl_Ngui::OnPlayAndPauseButton() {
  MovieControl::OnPlayAndPauseButton();
  ShowControl();
}

void MovieControl_Ngui::OnPlay() {
  MovieControl::OnPlay();
  onPlay();
}

void MovieControl_Ngui::OnPause() {
  MovieControl::OnPause();
  onPause();
}

void MovieControl_Ngui::OnVideoSliderDown() {
  // Asked before the base method pauses the player. That method pauses it directly and not through
  // OnPause, so the callback has to be run here.
  if (Player().IsPlaying()) onPause();
  IsDraging = true;
  MovieControl::OnVideoSliderDown();
  ShowControl();
}

void MovieControl_Ngui::OnVideoSliderUp() {
  IsDraging = false;
  MovieControl::OnVideoSliderUp();
  ShowControl();
  // Asked after the base method, which resumes only a video that played before the drag.
  if (Player().IsPlaying()) onPlay();
}

void MovieControl_Ngui::OnCaption_On() {
  MovieControl::OnCaption_On();
  ShowControl();
}

void MovieControl_Ngui::OnCaption_Off() {
  MovieControl::OnCaption_Off();
  ShowControl();
}

void MovieControl_Ngui::Stop() {
  MovieControl::Stop();
  ShowControl();
  SwapPlayButton(false);
  onStop();
}

}  // namespace lyrabee
