/*
 * Takes a spoken word from microphone to score: a row records a clip, saves it as a WAV file,
 * sends that with the row's word to the recogniser and shows the answer. Both the stop button and
 * a timer lead to OnStopRecord, where IsRecording lets the first of them through and turns the
 * other away. The recognition engine itself belongs to a separate component, which starts it with
 * the scene and ends it with the scene.
 */
#include "activities/recog_lab/recog_lab.h"

#include "activities/voice.h"
#include "core/media/android_manager.h"
#include "core/media/record_manager.h"
#include "core/media/sav_wav.h"
#include "core/media/voice_recog_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace lyrabee {
namespace {

using Container::RecordManager;
using Container::VoiceRecogManager;

constexpr float kClipSeconds = 10;
constexpr int kSampleRate = 16000;
constexpr double kRecordSeconds = 4;

}  // namespace

void RecogTest::OnStart() { VoiceRecogManager::Instance().RecogEngineStart(1, 1); }

// A recognition under way is cancelled while the engine still runs, then the engine is ended.
void RecogTest::OnDestroy() {
  VoiceRecogManager::Instance().RecogCancel();
  VoiceRecogManager::Instance().RecogEngineEnd();
}

void RecogSampleItem::OnAttach() {
  ui_.btnRec->SetOnClick({this, &RecogSampleItem::OnStartRecord});
  ui_.btnRecStop->SetOnClick({this, &RecogSampleItem::OnStopRecord});
  ui_.btnPlay->SetOnClick({this, &RecogSampleItem::OnPlayRecord});
  ui_.btnRecStop->SetActive(false);
  ui_.btnPlay->SetEnabled(false);
}

void RecogSampleItem::OnDestroy() {
  // The recorder is shared by the rows, so a row stops it only when the recording is its own.
  if (IsRecording) RecordManager::Instance().StopRecordVoice();
}

void RecogSampleItem::OnStartRecord() {
  if (IsRecording) return;
  SetRecording(true);
  RecordClip = {};
  RecordManager::Instance().StartRecordVoice(kClipSeconds, kSampleRate);
  // Four seconds is well within the ten asked of the recorder, so this timer ends a forgotten
  // recording before the clip is full.
  time_limit_ = After(kRecordSeconds, [this] { OnStopRecord(); });
}

void RecogSampleItem::OnStopRecord() {
  if (!IsRecording) return;
  SetRecording(false);
  time_limit_.Cancel();
  RecordManager& recorder = RecordManager::Instance();
  recorder.StopRecordVoice();
  RecordClip = recorder.acRecordClip;

  const std::string file = recorder.GetCurTimeSaveFileName(Container::RecordFileType::Wav);
  // Without a clip or a written file nothing is sent for scoring, and the score label keeps its
  // former text.
  if (!RecordClip || !SavWav::Save(file, RecordClip)) return;
  VoiceRecogManager::Instance().WavRecog(file, ui_.txtWord->Text(), {this, &RecogSampleItem::ShowScore}, {});
}

void RecogSampleItem::OnPlayRecord() {
  if (!RecordClip) return;
  PlayEffect(RecordClip);
  SetPlaying(true);
  After(RecordClip.Length(), [this] { SetPlaying(false); });
}

void RecogSampleItem::SetRecording(bool recording) {
  IsRecording = recording;
  ui_.btnRec->SetActive(!recording);
  ui_.btnRecStop->SetActive(recording);
  ui_.btnPlay->SetEnabled(!recording);
}

void RecogSampleItem::SetPlaying(bool playing) {
  ui_.btnPlay->SetEnabled(!playing);
  ui_.btnRec->SetEnabled(!playing);
}

void RecogSampleItem::ShowScore(float score) {
  // The cast cuts the fraction off: 0.625 becomes 62.
  ui_.txtScore->SetText(std::to_string(static_cast<int>(score * 100)));
}

void PluginTest::OnClickedPluginCall() { Container::AndroidManager::Instance().JavaCall(""); }

}  // namespace lyrabee
