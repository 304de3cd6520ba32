/*
 * Runs one take from the press on Record to a finished or dropped file. StartRecord checks the
 * genre and starts CoRecord, which follows the music's own clock every frame and moves the bar,
 * the lyrics and the timer with it. A take is kept through FinishRecord, reached at the end of the
 * music or through Stop, and the recorder then answers with OnFileWritten or OnFileFailed.
 * IsRecording tells the ways out whether the recorder still has to be stopped. The avatar page
 * joins in by overriding InitSong, FollowMusicFrom and OnMusicStopped.
 */
#include "song/performance/recording.h"

#include <fmt/core.h>

#include "core/account/language_manager.h"
#include "core/content/data_manager.h"
#include "core/media/android_manager.h"
#include "core/media/record_manager.h"
#include "engine/random.h"
#include "engine/time.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::SongPreform {
namespace {

using namespace Container;

// Only the Stop button is held to this: a song that plays to its end is kept however short it is.
constexpr float kShortestRecordingSeconds = 20;
constexpr float kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
/// The first cue of the lyrics is the song's title.
constexpr int kFirstSungCue = 1;

void ShowToast(TextKey text) {
  AndroidManager::Instance().ShowToast(LanguageManager::Instance().GetText(text));
}

}  // namespace

void SongPreform_RecordTimer::StartTimer() {
  SetTimer(0);
  SetActive(true);
}

void SongPreform_RecordTimer::SetTimer(float CurTime) const {
  // Fractions are cut off, so 65.9 seconds show as "01 : 05".
  const int seconds = static_cast<int>(CurTime);
  txtTimer->SetText(fmt::format("{:02} : {:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

// --- Both recordings ---

void RecordingPanel::Init() {
  // InitSong reads mSongData without a check, so this must run before it.
  mSongData = CurrentSong();
  IsRecording = false;
  ShowIdle();
  ResetHideTime();
}

void RecordingPanel::Play() {
  ActivityPanelObject::Play();
  ShowToast("toast_start_record"_key);
}

void RecordingPanel::Hide() {
  // After a kept take IsRecording is already false, so this only puts the music and the controls
  // to rest.
  StopRecord(false);
  ActivityPanelObject::Hide();
}

void RecordingPanel::OnDestroy() {
  // Home unloads the scene without hiding the panel, and the recorder outlives the scene.
  if (IsRecording) RecordManager::Instance().StopRecord({});
}

void RecordingPanel::InitSong(SongType song_type) {
  CurSongType = song_type;
  const SongTypeData* genre = mSongData->FindGenre(song_type);
  ui_.Caption->loadSMI(genre != nullptr ? genre->strLyricsPath : "", true);
  ui_.Caption->setSMIType(Caption_type::Eng);
}

void RecordingPanel::OnClick_ChangeType(SongType song_type) {
  InitSong(song_type);
  // The old music has to stop before CurMusic is overwritten, or nothing could stop it later.
  // OnMusicStopped also halts the avatar, so FollowMusicFrom must come after it.
  StopMusic();
  if (const SongTypeData* genre = mSongData->FindGenre(song_type))
    CurMusic = SoundManager::Instance().Play(genre->acSong);
  FollowMusicFrom(0);
}

void RecordingPanel::StartRecord() {
  StopMusic();
  StopAllRoutines();
  const SongTypeData* genre = mSongData->FindGenre(CurSongType);
  // Either clip will do, and acMR is preferred below. The check comes before the buttons change,
  // so a refused start leaves Record and Back in place.
  if (genre == nullptr || (!genre->acMR && !genre->acSong)) {
    DataManager::ReportUnusableContent();
    return;
  }
  ui_.objButtonGroup->SetActive(false);
  ui_.objBtnStop->SetActive(true);
  ui_.SliderBar->SetActive(true);
  StartRoutine(CoRecord(genre->acMR ? genre->acMR : genre->acSong));
}

Routine RecordingPanel::CoRecord(AudioClip accompaniment) {
  IsRecording = true;
  CurPlayTime = 0;
  // The music's length is both the recorder's limit and the divisor for the bar.
  MaxPlayTime = accompaniment.Length();
  FollowMusicFrom(0);
  RecordManager::Instance().StartRecord(*ui_.RecordCam, accompaniment, MaxPlayTime);
  CurMusic = SoundManager::Instance().Play(accompaniment);
  ui_.RecordTimer->StartTimer();

  bool game_stood_still = false;
  // The bar reaching its end, the music falling silent or the sound object being gone each end the
  // take, and all three count as a complete one.
  while (ui_.SliderBar->Value() < 1 && CurMusic && CurMusic->m_AudioSource->IsPlaying()) {
    CurPlayTime = CurMusic->m_AudioSource->PlayTime();
    ShowPlayTime();
    ui_.panelControl->CountHideTime();
    // The Home question stops the game, but neither the music nor the recorder.
    const bool stands_still = Time::Delta() == 0;
    // True only on the first moving frame after a standstill. With deltas 0.02, 0, 0, 0.02 it
    // fires on the fourth frame, and the avatar is set to where the music has got to meanwhile.
    if (std::exchange(game_stood_still, stands_still) && !stands_still) FollowMusicFrom(CurPlayTime);
    co_await NextFrame();
  }
  FinishRecord();
}

void RecordingPanel::ShowPlayTime() {
  // CurPlayTime 30 of MaxPlayTime 120 puts the bar at 0.25; the loop in CoRecord ends when it
  // reaches 1.
  ui_.SliderBar->SetValue(CurPlayTime / MaxPlayTime);
  OnChangeValue_Slider();
  // Cue times are in milliseconds, so a cue at 12500 is counted down to 12.5 seconds. Lyrics
  // without that cue get no countdown.
  if (const CaptionData* cue = ui_.Caption->GetCaption(kFirstSungCue))
    ui_.CaptionCountDown->UpdateCountDown(static_cast<float>(cue->time) / kMillisecondsPerSecond,
                                          CurPlayTime);
  ui_.RecordTimer->SetTimer(CurPlayTime);
}

void RecordingPanel::OnChangeValue_Slider() const {
  const float seconds = std::clamp(CurPlayTime, 0.0F, MaxPlayTime);
  ui_.Caption->UpdateCaption(static_cast<int>(seconds * kMillisecondsPerSecond));
}

void RecordingPanel::OnClick_Stop() {
  if (!IsRecording) return;
  // At 19.9 seconds the toast appears and the take simply goes on; from 20 it is kept.
  if (CurPlayTime < kShortestRecordingSeconds) {
    ShowToast("toast_short_record"_key);
  } else {
    StopRecord(true);
  }
}

void RecordingPanel::FinishRecord() {
  // Cleared before the recorder is told, so that a Hide while the file is being written does not
  // stop it a second time. A further press on Stop is ignored for the same reason.
  IsRecording = false;
  RecordManager::Instance().StopRecord({this, &RecordingPanel::OnFileWritten},
                                       {this, &RecordingPanel::OnFileFailed});
}

void RecordingPanel::StopRecord(bool IsFinish) {
  // This must come before StopMusic: a CoRecord still running would find the music silent and call
  // FinishRecord, keeping a take that was meant to be dropped.
  StopAllRoutines();
  if (IsFinish) {
    FinishRecord();
  } else if (std::exchange(IsRecording, false)) {
    RecordManager::Instance().StopRecord({});
  }
  StopMusic();
  ShowIdle();
  // While a kept take is being written, Record would replace it and Back would run away from it.
  ui_.objButtonGroup->SetActive(!IsFinish);
}

void RecordingPanel::OnFileWritten() {
  // CurPlayTime still holds the last time CoRecord read, because only the next take resets it.
  ui_.SongUI->RecordTime = static_cast<int>(CurPlayTime);
  End();
}

void RecordingPanel::OnFileFailed() {
  // The take is already over for the recorder, so this mainly brings back Record and Back, which a
  // press on Stop had hidden.
  StopRecord(false);
  ResetHideTime();
  PopupManager::Instance().ShowErrorMessage(LanguageManager::Instance().GetText("popup_record_failed"_key));
}

void RecordingPanel::StopMusic() {
  // CurMusic is emptied first, so calling this twice stops the sound once. OnMusicStopped runs
  // even when nothing was playing.
  if (const auto music = std::exchange(CurMusic, nullptr)) music->Stop(false);
  OnMusicStopped();
}

void RecordingPanel::ShowIdle() const {
  ui_.objButtonGroup->SetActive(true);
  ui_.objBtnStop->SetActive(false);
  ui_.SliderBar->SetValue(0);
  ui_.SliderBar->SetActive(false);
  ui_.RecordTimer->StopTimer();
  ui_.CaptionCountDown->SetActive(false);
  ui_.Caption->UpdateCaption(-1);
}

// --- With the camera ---

void SongPreform_AR::Play() {
  scene_.objStageGroup->SetActive(false);
  scene_.objARGroup->SetActive(true);
  InitSong(ui_.SongUI->RecordSongType);
  RecordingPanel::Play();
}

void SongPreform_AR::Hide() {
  RecordingPanel::Hide();
  scene_.objARGroup->SetActive(false);
}

void SongPreform_AR::OnDestroy() {
  RecordingPanel::OnDestroy();
  scene_.webcam->Stop();
}

// --- With the avatar ---

void SongPreform_Dance::Init() {
  // The order matters: the base sets the song data and the next line the avatar, and InitSong
  // needs both.
  RecordingPanel::Init();
  CurAvatarType = ui_.SongUI->AvatarType;
  InitSong(ui_.SongUI->RecordSongType);
  // A living back dancer is kept. Hide destroys it, so the next visit draws a new one at random.
  if (!objBackDancer.IsAlive())
    objBackDancer = scene_.trBackDancer->Spawn("Figure", Random::Pick(scene_.back_dancers))->Get<Animator>();
  scene_.trBG->DestroyChildren();
  // An index past the last stage leaves the background empty.
  const int background = ui_.SongUI->BG_Index;
  if (background < std::ssize(scene_.backgrounds))
    scene_.trBG->Spawn("Stage", scene_.backgrounds[background]);
}

void SongPreform_Dance::Hide() {
  RecordingPanel::Hide();
  scene_.trBackDancer->DestroyChildren();
  scene_.Character->Hide();
}

void SongPreform_Dance::OnClick_ChangeAvatar(SongAvatarType avater_type) {
  // Choosing the avatar that is already there changes nothing and does not dress it again.
  if (std::exchange(CurAvatarType, avater_type) != avater_type) InitSong(CurSongType);
}

void SongPreform_Dance::InitSong(SongType song_type) {
  RecordingPanel::InitSong(song_type);
  scene_.Character->ChangeType(CurAvatarType, song_type, false);
}

void SongPreform_Dance::OnUpdate() {
  // The back dancer does what the star does.
  const Animator* star = scene_.Character->CurAnimator.Get();
  // A length of zero would be divided by below.
  if (star == nullptr || !objBackDancer || star->Length() <= 0) return;
  // Play is called only when the states differ, as calling it each frame would keep setting the
  // position. The place is given as a fraction: 0.5 seconds into a state of 2 seconds gives 0.25.
  if (objBackDancer->State() != star->State())
    objBackDancer->Play(star->State(), star->StateTime() / star->Length());
  objBackDancer->SetSpeed(star->Speed());
}

}  // namespace lyrabee::SongPreform
