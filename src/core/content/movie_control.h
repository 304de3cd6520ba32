#pragma once

#include "core/content/movie_caption.h"
#include "engine/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"

namespace lyrabee {

/// A video's control bar, on the node that holds its buttons. It binds the buttons and the slider that it is
/// given, and keeps them and the captions up with the play time.
class MovieControl : public Component {
 public:
  struct Setup {
    Ref<VideoPlayer> mediaPlayer;
    /// One of the two shows at a time.
    Ref<Button> PlayButton;
    Ref<Button> PauseButton;

    // The rest is optional.
    Ref<Slider> videoSlider;
    Ref<Label> txtCurTime;
    Ref<Label> txtMaxTime;
    Ref<MovieCaption> caption;
    /// Off shows while the captions do.
    Ref<Button> btnCaption_On;
    Ref<Button> btnCaption_Off;
    /// For a bar that fades: the touch area that shows meanwhile, over the bar, and brings it back.
    Ref<Pressable> objShowControl;
  };

  /// `time` is in milliseconds.
  virtual void UpdateMediabyTime(float time);
  /// Ends a video that plays, or has just played out, and runs `Finish`.
  virtual void FinishPlay();
  virtual void HideControl() { SetActive(false); }
  virtual void ShowControl() { SetActive(true); }
  virtual void OnPlayAndPauseButton();
  virtual void OnPlay();
  virtual void OnPause();
  virtual void OnVideoSeekSlider();
  virtual void OnVideoSliderDown();
  virtual void OnVideoSliderUp();
  virtual void OnCaption_On();
  virtual void OnCaption_Off();
  virtual void Stop() { Player().Stop(); }

  void SwapPlayButton(bool isPlay) const;
  void OnTouchedScreen();
  /// Rewinds and stops.
  void OnStopButton() const;
  void SetActive_CaptionButton(bool isActive) const { ShowCaptionButtons(isActive, isActive); }

  const Setup& Parts() const { return parts_; }

  Action<> Finish;
  /// The play position, from 0 to 1.
  float currentSeekValue = 0;

 protected:
  explicit MovieControl(Setup setup) : parts_(std::move(setup)) {}

  void OnAttach() override;
  void OnUpdate() override;
  VideoPlayer& Player() const { return *parts_.mediaPlayer; }

 private:
  void ShowCaptionButtons(bool on, bool off) const;

  Setup parts_;
  bool wasPlayingOnScrub = false;
};

/// The plain bar: it stays until it is told to hide.
class MovieControl_Ugui : public MovieControl {
 public:
  explicit MovieControl_Ugui(Setup setup) : MovieControl(std::move(setup)) {}
};

/// The bar that fades out, with the Home button, when a playing video is left alone.
class MovieControl_Ngui : public MovieControl {
 public:
  explicit MovieControl_Ngui(Setup setup) : MovieControl(std::move(setup)) {}

  void HideControl() override;
  void ShowControl() override;
  void OnPlayAndPauseButton() override;
  void OnPlay() override;
  void OnPause() override;
  void OnVideoSliderDown() override;
  void OnVideoSliderUp() override;
  void OnCaption_On() override;
  void OnCaption_Off() override;
  void Stop() override;

  /// Seconds of playing since the bar was last shown or touched.
  float CurHideTime = 0;
  bool IsShowControl = true;
  bool IsDraging = false;

  /// Told the bar's alpha while it fades, and 1 when it shows again.
  Action<float> OnHideUpdate;
  Action<> onPlay;
  Action<> onPause;
  Action<> onStop;

 protected:
  void OnAttach() override;
  void OnUpdate() override;

 private:
  void SetShown(bool shown);
  void SetBarAlpha(float alpha);

  Tween curTween;
};

}  // namespace lyrabee
