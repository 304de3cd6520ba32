#pragma once

#include "core/content/movie_caption.h"
#include "core/media/sound_manager.h"
#include "engine/widgets/slider.h"
#include "shell/camera/sticker_camera.h"
#include "song/fading_controls.h"
#include "song/performance/performance.h"

namespace lyrabee::SongPreform {

/// The running time of a recording, as "01 : 05".
class SongPreform_RecordTimer : public Component {
 public:
  struct Setup {
    Ref<Label> txtTimer;
  };
  explicit SongPreform_RecordTimer(Setup setup) : txtTimer(std::move(setup.txtTimer)) {}

  void StartTimer();
  void SetTimer(float CurTime) const;
  void StopTimer() { SetActive(false); }

 private:
  Ref<Label> txtTimer;
};

/// Films the child's performance while the accompaniment plays with its lyrics. It ends once a complete
/// recording is on disk; leaving it in any other way drops the recording.
class RecordingPanel : public ActivityPanelObject {
 public:
  static constexpr float CONTROL_HIDE_TIME = 3;

  struct Controls {
    Ref<Slider> SliderBar;
    Ref<MovieCaption_Ngui> Caption;
    Ref<MovieCaption_CountDown> CaptionCountDown;
    Ref<SongPreform_RecordTimer> RecordTimer;
    /// What is filmed.
    Ref<Node> RecordCam;
    /// Record and Back.
    Ref<Node> objButtonGroup;
    Ref<Node> objBtnStop;
    Ref<FadingControls> panelControl;
    Ref<SongPreform_UI> SongUI;
  };

  void Init() override;
  void Play() override;
  void Hide() override;

  void StartRecord();
  void OnClick_Stop();
  void OnClick_Prev() const { ui_.SongUI->ChangeState(set_up_); }
  void ResetHideTime() const { ui_.panelControl->ResetHideTime(); }

  // For a genre chooser: trying a genre out before recording it.
  void ChangeType(SongType song_type) { InitSong(song_type); }
  void OnClick_ChangeType(SongType song_type);
  void OnClick_HideChangeType() { StopMusic(); }

 protected:
  RecordingPanel(Controls controls, SongPreform_State set_up) : ui_(std::move(controls)), set_up_(set_up) {}

  void OnDestroy() override;

  virtual void InitSong(SongType song_type);
  /// The music has reached that time: at its start, and when the game goes on after a popup.
  virtual void FollowMusicFrom(float /*seconds*/) {}
  virtual void OnMusicStopped() {}

  Controls ui_;
  SongType CurSongType = SongType::End;

 private:
  Routine CoRecord(AudioClip accompaniment);
  void ShowPlayTime();
  void OnChangeValue_Slider() const;
  void FinishRecord();
  void StopRecord(bool IsFinish);
  void OnFileWritten();
  void OnFileFailed();
  void StopMusic();
  void ShowIdle() const;

  SongPreform_State set_up_;
  std::shared_ptr<Container::SongData> mSongData;
  Ref<Container::SoundObject> CurMusic;
  float CurPlayTime = 0;
  float MaxPlayTime = 0;
  bool IsRecording = false;
};

/// Records the camera's picture with its sticker.
class SongPreform_AR : public RecordingPanel {
 public:
  struct Setup {
    Controls controls;
    Ref<SongPreform_ARCam> webcam;
    Ref<Node> objStageGroup;
    Ref<Node> objARGroup;
  };
  explicit SongPreform_AR(Setup setup)
      : RecordingPanel(setup.controls, SongPreform_State::AR_Setting), scene_(std::move(setup)) {}

  void Play() override;
  void Hide() override;
  void OnStartWebcam() const { scene_.webcam->Play(); }
  void OnStopWebcam() const { scene_.webcam->Pause(); }

 protected:
  void OnDestroy() override;

 private:
  Setup scene_;
};

/// Records the dancing avatar on its stage.
class SongPreform_Dance : public RecordingPanel {
 public:
  struct Setup {
    Controls controls;
    Ref<SongPreform_Character> Character;
    Ref<Node> trBackDancer;
    Ref<Node> trBG;
    /// Each makes an animator with the avatar's states.
    std::vector<Template> back_dancers;
    std::vector<Template> backgrounds;
  };
  explicit SongPreform_Dance(Setup setup)
      : RecordingPanel(setup.controls, SongPreform_State::Dance_Setting), scene_(std::move(setup)) {}

  void Init() override;
  void Hide() override;
  /// For an avatar chooser.
  void OnClick_ChangeAvatar(SongAvatarType avater_type);

 protected:
  void OnUpdate() override;
  void InitSong(SongType song_type) override;
  void FollowMusicFrom(float seconds) override { scene_.Character->Play(seconds); }
  void OnMusicStopped() override { scene_.Character->Stop(); }

 private:
  Setup scene_;
  Ref<Animator> objBackDancer;
  SongAvatarType CurAvatarType = SongAvatarType::Panda;
};

}  // namespace lyrabee::SongPreform
