#pragma once

#include <array>

#include "core/content/movie_play_manager.h"
#include "core/media/sound_manager.h"
#include "song/performance/choice_row.h"
#include "song/performance/performance.h"

namespace lyrabee {

/// The row of voice effects. Button i stands for effect i.
class SongPreform_VoiceEffect : public UIPanelObject {
 public:
  struct Setup {
    SongPreform::ChoiceRow arButtons;
    /// The button that opens it.
    Ref<Button> btnVoice;
  };
  explicit SongPreform_VoiceEffect(Setup setup) : ui_(std::move(setup)) {}

  using UIPanelObject::Init;
  void Init(const Action<int>& onClick);
  void ChangeFilter(int type) const { ui_.arButtons.Select(type); }
  void Show() override;
  void Hide() override;

 private:
  Setup ui_;
};

namespace SongPreform {

class SongPreform_Preview;

/// Asks whether others may watch the performance.
class SongPreform_Popup_Agree : public UIPanelObject {
 public:
  using UIPanelObject::Show;
  void Show(SongPreform_Preview& preview);
  void OnClick_Agree() const;
  void OnClick_Disagree() const;

 private:
  Ref<SongPreform_Preview> PreviewUI;
};

/// Plays the recording back, with the voice effect that the child picks, until it is saved or dropped.
class SongPreform_Preview : public ActivityPanelObject {
 public:
  /// The values are the voice filter's numbers.
  enum VOICE_CHANGE_TYPE : int { NORMAL, YOUNGGIRL, UNCLE, SINGINGROOM, MEGAPHONE, FAN, HEXA, END };

  struct Setup {
    Ref<MoviePlayManager> mediaManager;
    Ref<MovieControl_Ngui> controls;
    /// Back, Save and the voice button. They fade with the video's controls.
    Ref<Node> panelButtons;
    /// Blocks all input while an effect is made, so that its answer cannot land in another's slot.
    Ref<Node> objEffectPopup;
    Ref<SongPreform_VoiceEffect> popupVoiceEffect;
    Ref<SongPreform_Popup_Agree> popupAgree;
    Ref<SongPreform_UI> SongUI;
  };
  explicit SongPreform_Preview(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  void Play() override;

  void OnClick_ShowFilter() const;
  void OnClick_HideFilter() const;
  void OnClick_Back() const;
  void OnClick_Save();
  void OnBaseVoice();
  void OnEffectVoice(int effectType);
  void OnSelect_Agree(bool isAgree);
  /// Hands the chosen voice on to saving.
  void Finish();

 protected:
  void OnUpdate() override;
  void OnDisable() override { StopVoice(); }

 private:
  VideoPlayer& Video() const { return *ui_.mediaManager->mediaPlayer; }
  void StopVideo() const;
  /// From the beginning, with the chosen voice.
  void PlayRecord() const;
  void MakeVoice();
  void WavEffect_Success(const std::string& wavPath);
  void WavEffect_Fail(const std::string& fail_msg);
  void StartVoice();
  void StopVoice();

  Setup ui_;
  SongPreform_State BeforeState = SongPreform_State::Dance;
  /// The voices made so far, by effect; `NORMAL` is the recorded one.
  std::array<std::string, END> arWavPath;
  std::array<AudioClip, END> arVoices;
  /// Plays an effect's voice along with the muted video.
  Ref<Container::SoundObject> sndVoice;
  VOICE_CHANGE_TYPE CurEffectType = NORMAL;
};

}  // namespace SongPreform
}  // namespace lyrabee
