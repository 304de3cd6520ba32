#pragma once

#include <array>
#include <optional>

#include "engine/audio_source.h"
#include "engine/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "platform/clock.h"
#include "platform/voice_effects.h"
#include "shell/camera/sticker_camera.h"

namespace lyrabee {

/// The lab tries out the very camera and sticker that the performance uses.
using ARWebCam = SongPreform_ARCam;
using ARObject = SongPreform_ARObject;

/// Empty places on the lab's camera, for a developer's experiments.
struct FaceCamTest : Component {};
struct webCamTest : Component {
  Ref<CameraFeed> feed;
};

/// Records the microphone over a backing track, then plays that back with voice effects and times the steps
/// that prepare it for an encoder. It has no encoder, so that last step always fails.
class ARTestScript : public Component {
 public:
  enum class EncodeType { WavMergeMp4Audio, MergeClipWav, End };
  static constexpr int kStepCount = 3;

  struct Setup {
    Ref<Node> objRecord;
    Ref<Node> objPreview;
    Ref<ARWebCam> webcam;
    Ref<VideoPlayer> mediaplayer;
    Ref<Node> objRecrodButton;
    Ref<Node> objRecordStopButton;
    Ref<Node> objPreviewButton;
    Ref<Node> objPreviewStopButton;
    Ref<Slider> rtProgressBar;
    Ref<Slider> rtPreviewBar;
    Ref<Label> logLabel;
    std::array<Ref<Label>, kStepCount> arProgressText;
    std::array<Ref<Label>, kStepCount> arProgressTime;
    /// Plays the recorded voice.
    Ref<AudioSource> asRecord;
    /// The buttons below it are off while a step runs.
    Ref<Node> trButtons;
    Ref<Node> objEncodePopup;
    Ref<Label> txtEncoding;
    Ref<Button> btnEncode;
    Ref<Node> objWithEncodeCheck;
    Ref<Node> objEffecPopup;
    Ref<Slider> BGMVolumeSlider;
    /// Recording waits for as long as it shows.
    Ref<Node> objEarphonePopup;
    Ref<Label> txtEffect;
    /// Plays the backing track.
    Ref<AudioSource> audio_source;
    /// Whether the preview plays the video's own sound too.
    bool IsEarphone = false;
  };
  explicit ARTestScript(Setup setup) : ui_(std::move(setup)) {}

  void OnRecordTab();
  void OnPreviewTab();
  void OnStartWebcam() const { ui_.webcam->Play(); }
  void OnStopWebcam() const { ui_.webcam->Pause(); }
  void OnStartRecord();
  void OnStopRecord();
  void OnChangedVolumeValue(float value) const { ui_.audio_source->SetVolume(value); }

  void OnPlayPreview();
  void OnStopPreview();
  void Preview_Pause();
  void Preview_Resume();

  void OnBaseVoice();
  void OnEffectVoice(int effectType);
  void OnEffectText(const std::string& effectName) const { ui_.txtEffect->SetText(effectName); }

  // The steps (recording_lab_steps.cpp).
  void OnChangeEncodeType(EncodeType eType);
  void WavMergeMp4Audio();
  void OnEncode();
  void OnWithEncode();
  void OnEncodePlay() const { PlayFile(Output_Path, "Output_Path is null"); }
  void OnLocalEncodePlay() const { PlayFile(local_output_path, "local_output_path is null"); }

  // What an encoder tells the lab.
  void OnEncodeStart() const { AddLog("Start Encoding"); }
  void OnFailure(const std::string& msg) const;
  void OnSuccess() const;
  void OnFinish();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  template <class T>
  using PerEffect = std::array<T, platform::kVoiceEffectCount>;

  bool IsBusy() const { return IsAudioEncodeing || IsEncodeing; }
  Routine CoStartRecord(float maxTime);
  Routine CoPlayPreview(float maxTime);
  void ShowRecording(bool recording);
  void ShowPreviewPlaying(bool playing);
  void FilterVoice();
  void OnVoiceFiltered(const std::string& wavPath);
  void SwitchVoice(const AudioClip& voice);

  void ChangeEncodeType(EncodeType type);
  void SoundCunvert();
  void MergeClipWav();
  void OnWavWritten();
  void FinishSoundStep();
  void PlayFile(const std::string& path, const char* complaint) const;
  void EnableButtons(bool enabled) const;
  void AddLog(const std::string& line) const;
  void RestartStopwatch();
  std::string ReadStopwatch() const;

  Setup ui_;
  EncodeType CurEncodeType = EncodeType::End;
  /// These three belong to the last recording.
  PerEffect<std::string> arWavPath;
  PerEffect<std::string> arMp3Path;
  PerEffect<AudioClip> arVoices;
  int CurEffectType = 0;
  std::string Output_Path;
  std::string local_output_path;
  std::string stSoundPath;
  /// When the running step began.
  platform::TimePoint sw2;
  RoutineHandle preview_;
  bool IsRecording = false;
  bool IsWithEncode = false;
  bool IsPause = false;
  bool IsAudioEncodeing = false;
  bool IsEncodeing = false;
  bool IsPlayingPreview = false;
};

}  // namespace lyrabee
