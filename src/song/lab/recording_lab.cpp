/*
 * Runs the recording and preview tabs of the lab. A finished recording becomes voice 0, which the
 * preview plays from its own source next to the film. Other voices are made when first asked for,
 * by saving the plain voice as a wav, filtering it and loading the result, and are kept by effect
 * number until the next recording. CurEffectType selects the entry in those stores, so it may not
 * change while a step is saving a file.
 */
#include "song/lab/recording_lab.h"

#include "core/media/record_manager.h"
#include "core/media/voice_recog_manager.h"
#include "core/net/connect_manager.h"
#include "engine/time.h"

namespace lyrabee {

using namespace Container;

void ARTestScript::OnStart() {
  ui_.objRecord->SetActive(true);
  ui_.objPreview->SetActive(false);
  ChangeEncodeType(EncodeType::MergeClipWav);
  ui_.BGMVolumeSlider->SetValue(ui_.audio_source->Volume());
}

void ARTestScript::OnDestroy() {
  // The recorder is shared, so it is stopped only if this lab started it.
  if (IsRecording) RecordManager::Instance().StopRecord({});
}

// --- The tabs ---

void ARTestScript::OnRecordTab() {
  if (ui_.objRecord->IsActive()) return;
  OnStartWebcam();
  // The voice plays from the root node, so hiding the preview tab would not silence it.
  OnStopPreview();
  ui_.objRecord->SetActive(true);
  ui_.objPreview->SetActive(false);
}

void ARTestScript::OnPreviewTab() {
  if (!RecordManager::Instance().acRecordClip || ui_.objPreview->IsActive()) return;
  OnStopWebcam();
  ui_.objRecord->SetActive(false);
  ui_.objPreview->SetActive(true);
  ShowPreviewPlaying(false);
}

// --- Recording ---

void ARTestScript::OnStartRecord() {
  if (IsRecording) return;
  arWavPath = arMp3Path = {};
  arVoices = {};
  CurEffectType = 0;  // Or the plain voice would be saved as that effect's.
  ShowRecording(true);
  StartRoutine(CoStartRecord(ui_.audio_source->clip.Length()));
}

Routine ARTestScript::CoStartRecord(float maxTime) {
  ChangeEncodeType(EncodeType::WavMergeMp4Audio);
  while (ui_.objEarphonePopup->IsActive()) co_await NextFrame();
  ui_.audio_source->Play();
  RecordManager::Instance().StartRecord(GetNode(), {}, maxTime);
  ui_.logLabel->SetText("Recording...");
  // Adds up frame times until the backing track's length is reached. After 30 of 120 seconds the
  // bar stands at 0.25.
  for (float time = 0; time < maxTime; time += Time::Delta()) {
    ui_.rtProgressBar->SetValue(time / maxTime);
    co_await NextFrame();
  }
  // Must stay the last statement: OnStopRecord stops all routines, and this is one of them.
  OnStopRecord();
}

void ARTestScript::OnStopRecord() {
  // Reached from the Stop button and from the end of the routine, so the flag lets only the first
  // call through.
  if (!IsRecording) return;
  ShowRecording(false);
  RecordManager& recorder = RecordManager::Instance();
  recorder.StopRecord({});
  ui_.audio_source->Stop();
  ui_.logLabel->SetText("Record End");
  StopAllRoutines();
  ui_.asRecord->clip = arVoices[0] = recorder.acRecordClip;
}

void ARTestScript::ShowRecording(bool recording) {
  IsRecording = recording;
  ui_.objRecrodButton->SetActive(!recording);
  ui_.objRecordStopButton->SetActive(recording);
}

// --- Preview ---

void ARTestScript::OnPlayPreview() {
  ui_.logLabel->SetText(RecordManager::GetRecordPath());
  // If the film can't be opened, a running preview and its buttons are left as they are.
  if (!ui_.mediaplayer->Open(RecordManager::GetRecordPath(), true)) return;
  SoundCunvert();
  ui_.mediaplayer->SetMuted(!ui_.IsEarphone);
  // Ends the earlier loop first, or two of them would move the bar and the older one would stop
  // the newer preview.
  preview_.Stop();
  preview_ = StartRoutine(CoPlayPreview(ui_.audio_source->clip.Length()));
}

Routine ARTestScript::CoPlayPreview(float maxTime) {
  IsPause = false;
  ShowPreviewPlaying(true);
  ui_.asRecord->Stop();
  ui_.asRecord->SetPlayTime(0);
  ui_.asRecord->Play();
  // A paused film isn't playing, so IsPause has to keep the loop alive. Time stands still
  // meanwhile, and the bar with it.
  for (float time = 0; time < maxTime && (IsPause || ui_.mediaplayer->IsPlaying());) {
    if (!IsPause) time += Time::Delta();
    ui_.rtPreviewBar->SetValue(time / maxTime);
    co_await NextFrame();
  }
  OnStopPreview();
}

void ARTestScript::OnStopPreview() {
  preview_.Stop();
  ShowPreviewPlaying(false);
  ui_.mediaplayer->Stop();
  ui_.asRecord->Stop();
}

void ARTestScript::ShowPreviewPlaying(bool playing) {
  IsPlayingPreview = playing;
  ui_.objPreviewButton->SetActive(!playing);
  ui_.objPreviewStopButton->SetActive(playing);
}

void ARTestScript::Preview_Pause() {
  IsPause = true;
  ui_.asRecord->Pause();
  ui_.mediaplayer->Pause();
}

void ARTestScript::Preview_Resume() {
  IsPause = false;
  if (!ui_.asRecord->IsPlaying()) ui_.asRecord->Play();
  ui_.mediaplayer->Play();
}

// --- Voice effects ---

void ARTestScript::OnEffectVoice(int effectType) {
  // Past this check there are three ways: a stored voice is used at once, a saved plain wav goes
  // straight to the filter, and otherwise the plain voice is saved first.
  if (IsBusy() || effectType == CurEffectType) return;
  Preview_Pause();
  CurEffectType = effectType;
  // The range check of at() covers the plain index below too.
  if (arVoices.at(effectType)) {
    SwitchVoice(arVoices[effectType]);
    return;
  }
  ui_.objEffecPopup->SetActive(true);
  // Entry 0 is the filter's input for all effects, so effects never stack on one another.
  if (!arWavPath[0].empty()) {
    FilterVoice();
    return;
  }
  RecordManager& recorder = RecordManager::Instance();
  arWavPath[0] = recorder.GetCurTimeSaveFileName(RecordFileType::Wav);
  recorder.AsyncSaveWav(arWavPath[0], recorder.acRecordClip, {this, &ARTestScript::FilterVoice});
}

void ARTestScript::FilterVoice() {
  VoiceRecogManager::Instance().WavFilter(arWavPath[0], CurEffectType, {this, &ARTestScript::OnVoiceFiltered},
                                          {this, [this](const std::string& /*reason*/) {
                                             // When the filter fails, the popup goes and the lab
                                             // falls back to the plain voice.
                                             ui_.objEffecPopup->SetActive(false);
                                             OnBaseVoice();
                                           }});
}

void ARTestScript::OnVoiceFiltered(const std::string& wavPath) {
  // With the path stored, MergeClipWav finds this effect's file and doesn't save it again.
  arWavPath[CurEffectType] = wavPath;
  ConnectManager::Instance().GetAudioClip("file://" + wavPath,
                                          {this, [this](const AudioClip& voice) {
                                             ui_.objEffecPopup->SetActive(false);
                                             SwitchVoice(arVoices[CurEffectType] = voice);
                                           }});
}

void ARTestScript::OnBaseVoice() {
  if (IsBusy() || CurEffectType == 0) return;
  CurEffectType = 0;
  SwitchVoice(RecordManager::Instance().acRecordClip);
}

void ARTestScript::SwitchVoice(const AudioClip& voice) {
  AudioSource& source = *ui_.asRecord;
  // Read before the stop, so that the new voice carries on where the old one was, say at 12
  // seconds.
  const float time = source.PlayTime();
  source.Stop();
  source.clip = voice;
  source.SetPlayTime(time);
  // A preview that is under way resumes in place. Without one, a whole new preview starts from the
  // beginning.
  if (IsPlayingPreview) {
    Preview_Resume();
  } else {
    OnPlayPreview();
  }
}

}  // namespace lyrabee
