/*
 * Prepares the sound of the current voice as a file and times each step for the report. Starting a
 * preview leads through SoundCunvert to MergeClipWav, which saves the voice or reuses its file,
 * and FinishSoundStep then frees the buttons and may go on to OnEncode. Two busy flags keep steps
 * from overlapping. All steps share one stopwatch, so each must restart it before its time is
 * read.
 */
#include <fmt/core.h>

#include "core/media/record_manager.h"
#include "platform/machine.h"
#include "song/lab/recording_lab.h"

namespace lyrabee {

using namespace Container;

void ARTestScript::OnChangeEncodeType(EncodeType eType) {
  // A tap on the current type is ignored, because a change wipes the times and switches the Encode
  // button off.
  if (eType != CurEncodeType) ChangeEncodeType(eType);
}

void ARTestScript::ChangeEncodeType(EncodeType type) {
  using Steps = std::array<const char*, kStepCount>;
  // This type has one step fewer, so its last row is blank. OnFinish relies on these positions
  // when it picks the row for the encoding time.
  constexpr Steps kClipSteps = {"1. Clip + Backing Track -> wav", "Encode Time : ", ""};
  constexpr Steps kMp4Steps = {"1. Clip -> wav", "2. Mp4 Audio Merge Wav -> mp3", "Encode Time : "};
  // Encode stays off until a sound step ends and EnableButtons turns it on again.
  ui_.btnEncode->SetEnabled(false);
  CurEncodeType = type;
  for (int i = 0; i < kStepCount; ++i) {
    ui_.arProgressText[i]->SetText((type == EncodeType::MergeClipWav ? kClipSteps : kMp4Steps)[i]);
    ui_.arProgressTime[i]->SetText("");
  }
}

// --- The sound ---

void ARTestScript::SoundCunvert() {
  // While a step runs, only the saving is skipped. The preview that called this still plays.
  if (IsBusy()) return;
  IsAudioEncodeing = true;
  EnableButtons(false);
  ui_.logLabel->SetText("Local Encoding Start");
  AddLog("Sound Converting..");
  MergeClipWav();
}

void ARTestScript::MergeClipWav() {
  // The file may come from an earlier save here or from the effect code, which fills the same
  // store.
  if (!arWavPath[CurEffectType].empty()) {
    stSoundPath = arWavPath[CurEffectType];
    ui_.arProgressTime[0]->SetText("Skip");
    FinishSoundStep();
    return;
  }
  RecordManager& recorder = RecordManager::Instance();
  stSoundPath = recorder.GetCurTimeSaveFileName(RecordFileType::Wav);
  RestartStopwatch();
  // The path is stored only once the file is written, so a half-written one is never reused.
  // FinishSoundStep comes last, as it ends the busy state and may start encoding.
  recorder.AsyncSaveWav(stSoundPath, ui_.asRecord->clip, {this, [this] {
                                                            arWavPath[CurEffectType] = stSoundPath;
                                                            OnWavWritten();
                                                            FinishSoundStep();
                                                          }});
}

void ARTestScript::WavMergeMp4Audio() {
  if (!arMp3Path[CurEffectType].empty()) {
    stSoundPath = arMp3Path[CurEffectType];
    ui_.arProgressTime[0]->SetText("Skip");
    ui_.arProgressTime[1]->SetText("Skip");
    FinishSoundStep();
    return;
  }
  RecordManager& recorder = RecordManager::Instance();
  // Asked for once, without an extension, so that the wav and the mp3 share one name.
  const std::string base = recorder.GetCurTimeSaveFileName(RecordFileType::None);
  stSoundPath = base + ".mp3";
  RestartStopwatch();
  const Action<> wav_done{this, [this] {
                            OnWavWritten();
                            ui_.arProgressTime[1]->SetText(". . .");
                            RestartStopwatch();
                          }};
  // With a wav at hand the callback runs directly, and the first step shows a time of about zero.
  if (arWavPath[CurEffectType].empty()) {
    recorder.AsyncSaveWav(base + ".wav", ui_.asRecord->clip, wav_done);
  } else {
    wav_done();
  }
}

void ARTestScript::OnWavWritten() {
  AddLog("Wav Convert Done");
  ui_.arProgressTime[0]->SetText(ReadStopwatch());
}

void ARTestScript::FinishSoundStep() {
  // Cleared before OnEncode, which would otherwise see a busy lab and return.
  IsAudioEncodeing = false;
  EnableButtons(true);
  if (IsWithEncode) OnEncode();
}

// --- The encoder ---

void ARTestScript::OnEncode() {
  if (IsBusy()) return;
  RestartStopwatch();
  IsEncodeing = true;
  EnableButtons(false);
  // The popup shows only for a tap on Encode. When encoding follows a preview by itself, nothing
  // covers the film.
  ui_.objEncodePopup->SetActive(!IsWithEncode);
  ui_.txtEncoding->SetText("Encoding...");
  local_output_path = RecordManager::Instance().GetCurTimeSaveFileName(RecordFileType::Mp4);
  OnFailure("There is no encoder");
  OnFinish();
}

void ARTestScript::OnFailure(const std::string& msg) const {
  AddLog("Encoding Fail");
  AddLog(msg);
  ui_.txtEncoding->SetText("Encoding Fail!");
}

void ARTestScript::OnSuccess() const {
  AddLog("Encoding Success!");
  ui_.txtEncoding->SetText("Encoding Success!");
}

void ARTestScript::OnFinish() {
  EnableButtons(true);
  // Encoding is the second row for MergeClipWav and the third for the other type, as in the
  // captions of ChangeEncodeType.
  ui_.arProgressTime[CurEncodeType == EncodeType::MergeClipWav ? 1 : 2]->SetText(ReadStopwatch());
  IsEncodeing = false;
  ui_.objEncodePopup->SetActive(false);
}

void ARTestScript::OnWithEncode() {
  IsWithEncode = !IsWithEncode;
  ui_.objWithEncodeCheck->SetActive(IsWithEncode);
}

void ARTestScript::PlayFile(const std::string& path, const char* complaint) const {
  if (path.empty()) {
    ui_.logLabel->SetText(complaint);
    return;
  }
  ui_.mediaplayer->Open(path, true);
  // Here the film's own sound is wanted, while a preview mutes it unless IsEarphone is set.
  ui_.mediaplayer->SetMuted(false);
}

void ARTestScript::EnableButtons(bool enabled) const {
  // Hidden buttons count too. Otherwise, leaving the preview tab during a step would leave its
  // keys switched off.
  for (Button* button : ui_.trButtons->GetAllInChildren<Button>(Search::kIncludeHidden))
    button->SetEnabled(enabled);
}

void ARTestScript::AddLog(const std::string& line) const {
  // The log grows line by line until some other message replaces the whole text.
  ui_.logLabel->SetText(ui_.logLabel->Text() + "\n" + line);
}

void ARTestScript::RestartStopwatch() { sw2 = App::Machine().clock.Now(); }

std::string ARTestScript::ReadStopwatch() const {
  // Two decimals, so 1.234 seconds reads "1.23sec".
  return fmt::format("{:.2f}sec", std::chrono::duration<double>(App::Machine().clock.Now() - sw2).count());
}

}  // namespace lyrabee
