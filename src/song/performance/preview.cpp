/*
 * Plays a recording back and lets the child try voice effects on it. The normal voice is the
 * video's own sound; for an effect the video is muted and a separate clip runs beside it, started
 * and stopped by the player's callbacks. An effect is made at its first use, from a WAV of the
 * recorded voice, and kept for the rest of the visit. Saving asks about sharing first, then leaves
 * the chosen voice's path with the controller and moves on to encoding.
 */
#include "song/performance/preview.h"

#include "base/log.h"
#include "core/content/media_readers.h"
#include "core/media/record_manager.h"
#include "core/media/sav_wav.h"
#include "core/media/voice_recog_manager.h"

namespace lyrabee {

void SongPreform_VoiceEffect::Init(const Action<int>& onClick) {
  ui_.arButtons.Bind(onClick);
  // Besides telling the preview, a tap also marks the button that was chosen.
  ui_.arButtons.BindAlso({this, &SongPreform_VoiceEffect::ChangeFilter});
  ChangeFilter(0);
  Hide();
}

void SongPreform_VoiceEffect::Show() {
  UIPanelObject::Show();
  // The opener stays off while the row is open.
  ui_.btnVoice->SetEnabled(false);
}

void SongPreform_VoiceEffect::Hide() {
  UIPanelObject::Hide();
  ui_.btnVoice->SetEnabled(true);
}

namespace SongPreform {
namespace {

using namespace Container;

// Playback counts as finished a little early: a video of 10,000 ms is stopped at 9,800.
constexpr float kEndMarginMs = 200;
constexpr float kMillisecondsPerSecond = 1000;
constexpr float kQuietDeviceGain = 3;

std::string NewWavPath() { return RecordManager::Instance().GetCurTimeSaveFileName(RecordFileType::Wav); }

}  // namespace

void SongPreform_Popup_Agree::Show(SongPreform_Preview& preview) {
  PreviewUI = preview;
  Show();
}

void SongPreform_Popup_Agree::OnClick_Agree() const { PreviewUI->OnSelect_Agree(true); }

void SongPreform_Popup_Agree::OnClick_Disagree() const { PreviewUI->OnSelect_Agree(false); }

void SongPreform_Preview::Init() {
  // `CurState` still names the panel being left, which is where Back returns to.
  BeforeState = ui_.SongUI->CurState;
  MovieControl_Ngui& controls = *ui_.controls;
  controls.OnHideUpdate = {ui_.panelButtons, &Node::SetAlpha};
  controls.onPlay = {this, &SongPreform_Preview::StartVoice};
  controls.onPause = controls.onStop = {this, &SongPreform_Preview::StopVoice};

  // The panel is used again for the next recording, so voices of the last one must go.
  arWavPath = {};
  arVoices = {};
  ui_.objEffectPopup->SetActive(false);
  const RecordManager& recorder = RecordManager::Instance();
  // Done before `Play` puts the clip into `arVoices`, so the effects and the saved WAV start from
  // the louder voice.
  if (recorder.IsChangeVolume()) RecordManager::ChangeClipVolume(recorder.acRecordClip, kQuietDeviceGain);
  ui_.popupVoiceEffect->Init({this, &SongPreform_Preview::OnEffectVoice});
}

void SongPreform_Preview::Play() {
  ui_.popupAgree->Hide();
  ActivityPanelObject::Play();
  ui_.mediaManager->loadVideoWithUrl(RecordManager::GetRecordPath(), "", false);
  // Set before playback starts, because `StartVoice` reads it.
  CurEffectType = NORMAL;
  arVoices[NORMAL] = RecordManager::Instance().acRecordClip;
  ui_.controls->ShowControl();
  ui_.controls->OnPlay();
  ui_.popupVoiceEffect->Show();
}

void SongPreform_Preview::OnUpdate() {
  // Faded controls would swallow the first tap on a button that is still in full view.
  if (ui_.popupVoiceEffect->IsShown()) ui_.controls->CurHideTime = 0;

  if (Video().IsPlaying() && Video().CurrentTimeMs() >= Video().DurationMs() - kEndMarginMs) {
    ui_.controls->OnStopButton();
    ui_.controls->ShowControl();
  }
  // Keeps an effect's voice from running on after the video has stopped.
  if (!Video().IsPlaying()) StopVoice();
}

void SongPreform_Preview::PlayRecord() const {
  ui_.controls->OnStopButton();
  ui_.controls->OnPlay();
}

// Starts the effect's voice at the video's position, so that resuming after a pause stays in step:
// 2,500 ms becomes 2.5 s. With the normal voice, or if no sound could be started, `sndVoice` is
// empty and the video is heard instead.
void SongPreform_Preview::StartVoice() {
  StopVoice();
  if (CurEffectType != NORMAL) sndVoice = SoundManager::Instance().Play(arVoices[CurEffectType]);
  if (sndVoice) sndVoice->m_AudioSource->SetPlayTime(Video().CurrentTimeMs() / kMillisecondsPerSecond);
  Video().SetMuted(static_cast<bool>(sndVoice));
}

void SongPreform_Preview::StopVoice() {
  // The reference is emptied first, so a second call does nothing. The sound may have ended by
  // itself, hence the check.
  if (const auto voice = std::exchange(sndVoice, nullptr); voice.IsAlive()) voice->Stop(false);
}

void SongPreform_Preview::OnEffectVoice(int effectType) {
  if (effectType == CurEffectType || effectType < NORMAL || effectType >= END) return;
  CurEffectType = static_cast<VOICE_CHANGE_TYPE>(effectType);
  // An effect that was made before is played at once, without another trip through the filter.
  if (effectType == NORMAL || arVoices[effectType]) {
    PlayRecord();
    return;
  }
  ui_.objEffectPopup->SetActive(true);
  // The WAV of the recorded voice serves all effects, so it is written for the first and reused.
  if (!arWavPath[NORMAL].empty()) {
    MakeVoice();
    return;
  }
  const std::string file = NewWavPath();
  // The path is noted in the callback, so the filter is not started before the save has reported
  // back.
  RecordManager::Instance().AsyncSaveWav(file, arVoices[NORMAL], {this, [this, file] {
                                                                    arWavPath[NORMAL] = file;
                                                                    MakeVoice();
                                                                  }});
}

void SongPreform_Preview::MakeVoice() {
  VoiceRecogManager::Instance().WavFilter(arWavPath[NORMAL], CurEffectType,
                                          {this, &SongPreform_Preview::WavEffect_Success},
                                          {this, &SongPreform_Preview::WavEffect_Fail});
}

void SongPreform_Preview::WavEffect_Success(const std::string& wavPath) {
  // `CurEffectType` is still the effect that was asked for, because the waiting popup blocks other
  // choices.
  arWavPath[CurEffectType] = wavPath;
  arVoices[CurEffectType] = ReadAudio(wavPath);
  ui_.objEffectPopup->SetActive(false);
  PlayRecord();
}

void SongPreform_Preview::WavEffect_Fail(const std::string& fail_msg) {
  log::Warning("{}", fail_msg);
  arWavPath[NORMAL].clear();  // It may be what could not be written; it is then written again.
  ui_.objEffectPopup->SetActive(false);
  ui_.popupVoiceEffect->ChangeFilter(NORMAL);
  // `CurEffectType` still holds the failed effect, so `OnEffectVoice` does not take this for a
  // repeat, and the normal voice plays.
  OnBaseVoice();
}

void SongPreform_Preview::OnBaseVoice() { OnEffectVoice(NORMAL); }

void SongPreform_Preview::OnClick_ShowFilter() const {
  ui_.popupVoiceEffect->Show();
  ui_.controls->OnPause();
}

void SongPreform_Preview::OnClick_HideFilter() const {
  ui_.popupVoiceEffect->Hide();
  ui_.controls->OnPlay();
}

void SongPreform_Preview::StopVideo() const {
  SoundManager::Instance().StopAllSound();
  ui_.controls->Stop();
}

void SongPreform_Preview::OnClick_Back() const {
  StopVideo();
  ui_.SongUI->ChangeState(BeforeState);
}

// Nothing is saved yet; either answer in the popup leads on to `Finish`.
void SongPreform_Preview::OnClick_Save() {
  StopVideo();
  ui_.popupAgree->Show(*this);
}

void SongPreform_Preview::OnSelect_Agree(bool isAgree) {
  ui_.SongUI->IsShareAgree = isAgree;
  Finish();
}

void SongPreform_Preview::Finish() {
  if (arWavPath[NORMAL].empty()) {
    const std::string file = NewWavPath();
    // Without the file, the video keeps the sound that it was recorded with.
    if (SavWav::Save(file, arVoices[NORMAL])) arWavPath[NORMAL] = file;
  }
  // Set before the state changes, since `ChangeState` prepares and plays the next panel at once.
  // The path is empty if the normal voice could not be written.
  ui_.SongUI->VoicePath = arWavPath[CurEffectType];
  ui_.SongUI->ChangeState(SongPreform_State::Encoding);
}

}  // namespace SongPreform
}  // namespace lyrabee
