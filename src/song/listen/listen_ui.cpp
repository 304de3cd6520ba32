/*
 * Runs the song screen: it loads one genre's lyrics and avatar, plays the song and moves the
 * slider and the captions with it. OnStart calls Init and then Play, which reaches PlaySong
 * directly or through the guide. PlaySong starts the CoSong routine, which advances the clock and
 * reports the finished activity. The buttons and the slider steer that routine through IsPause,
 * IsSliderDraging and CurPlayTime, while CurMusic tells whether there is a song to resume.
 */
#include "song/listen/listen_ui.h"

#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "engine/app.h"
#include "engine/time.h"
#include "platform/machine.h"

namespace lyrabee::ListenPreform {
namespace {

using namespace Container;

constexpr const char* kGuideSeenKey = "ListenPreform_Tutorial";
constexpr int kPoints = 1;
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

ListenPreform_UI::ListenPreform_UI(Setup setup) : ui_(std::move(setup)) {
  ui_.btnPlay->SetOnClick({this, &ListenPreform_UI::OnClick_Play});
  ui_.btnPause->SetOnClick({this, &ListenPreform_UI::Pause});
  ui_.btnCaption_on->SetOnClick({ui_.Caption, &MovieCaption_Ngui::ToggleCaption});
  ui_.btnCaption_off->SetOnClick({ui_.Caption, &MovieCaption_Ngui::ToggleCaption});
  ui_.SliderBar->touch.on_press = {this, &ListenPreform_UI::OnDragStart_Slider};
  ui_.SliderBar->touch.on_release = {this, &ListenPreform_UI::OnDragEnd_Slider};
  ui_.SliderBar->on_change = {this, &ListenPreform_UI::OnChangeValue_Slider};
}

void ListenPreform_UI::OnStart() {
  Init();
  Play();
}

void ListenPreform_UI::Init() {
  IsPause = false;
  IsSliderDraging = false;
  const auto lesson = DataManager::Instance().GetCurLessonData();
  mSongData = lesson->SongInfo;
  ui_.TypeBoard->Init(mSongData->SongTypeList, {this, &ListenPreform_UI::ChangeType});
  ShowPlaying(false);

  const std::vector<WordData>& words = lesson->WordList;
  ui_.trWordGroup->SetActive(!words.empty());
  // The words start over when there are fewer of them than pictures: two words on five pictures
  // give 0, 1, 0, 1, 0. The test for an empty list also keeps the remainder from dividing by zero.
  for (std::size_t i = 0; !words.empty() && i < ui_.arWordImg.size(); ++i) {
    ui_.arWordImg[i]->SetArt(words[i % words.size()].spWordImg);
  }
  ui_.Caption->OnToggle = {this, &ListenPreform_UI::ShowLyricsSwitch};
}

void ListenPreform_UI::Play() {
  InitSong(mSongData->GetStartGenre());
  ActivityPanelObject::Play();

  platform::Preferences& preferences = App::Machine().preferences;
  const std::string key = AccountManager::Instance().PreferenceKey(kGuideSeenKey);
  if (preferences.HasKey(key)) return PlaySong();
  // Written before the guide opens, so the guide counts as seen even if the child leaves halfway.
  // The song then waits for the guide's callback.
  preferences.SetInt(key, 1);
  ui_.ActGuide->Show(1, {this, &ListenPreform_UI::PlaySong});
}

void ListenPreform_UI::Hide() {
  ui_.trWordGroup->SetActive(false);
  ActivityPanelObject::Hide();
}

void ListenPreform_UI::InitSong(SongType song_type) {
  CurSongType = song_type;
  if (const SongTypeData* genre = mSongData->FindGenre(song_type)) {
    ui_.Caption->loadSMI(genre->strLyricsPath, true);
  }
  ui_.Caption->setSMIType(Caption_type::Eng);
  ShowLyricsSwitch(true);  // Choosing the language has switched them on.
  ui_.Character->ChangeType(GetAvater_BySongType(song_type), song_type, true);
  ui_.TypeBoard->ChageSongType(song_type);
}

SongAvatarType ListenPreform_UI::GetAvater_BySongType(SongType song_type) {
  switch (song_type) {
    case SongType::EDM:
    case SongType::Jazz:
    case SongType::Classic:
    case SongType::Marching:
      return SongAvatarType::Panda_Girl;
    default:
      return SongAvatarType::Panda;
  }
}

void ListenPreform_UI::ChangeType(SongType song_type) {
  InitSong(song_type);
  PlaySong();
}

void ListenPreform_UI::PlaySong() {
  // Ends the earlier routine and sound first; otherwise two routines would drive one slider.
  Stop();
  const SongTypeData* genre = mSongData->FindGenre(CurSongType);
  // CoSong divides by the length, so only a positive one may go on. With other content the screen
  // stays stopped.
  if (genre == nullptr || genre->acSong.Length() <= 0) return DataManager::ReportUnusableContent();
  IsPause = false;
  ShowPlaying(true);
  StartRoutine(CoSong(genre->acSong));
  ui_.Character->Play(0);
}

Routine ListenPreform_UI::CoSong(AudioClip song) {
  CurMusic = SoundManager::Instance().Play(song);
  CurPlayTime = 0;
  MaxPlayTime = song.Length();

  // The slider decides the end. When the clock of a 30 second song reads 30.02, it is cut to 30,
  // the value becomes exactly 1 and the loop ends. During a drag the loop goes on even at 1;
  // letting go there finishes the activity.
  while (ui_.SliderBar->Value() < 1 || IsSliderDraging) {
    if (!IsPause && !IsSliderDraging) {
      CurPlayTime = std::min(CurPlayTime, MaxPlayTime);
      ui_.SliderBar->SetValue(CurPlayTime / MaxPlayTime);
      UpdateLyrics();
      ui_.panelControl->CountHideTime();
      CurPlayTime += Time::Delta();
    }
    co_await NextFrame();
  }
  Stop();
  LessonManager::Instance().AddScore(kPoints);
  LessonManager::Instance().ActivityComplete();
}

// A question such as Home's stops the game's time but no sound, and the song would run ahead of its clock.
void ListenPreform_UI::OnUpdate() {
  const bool held = IsPause || Time::Scale() == 0;
  // Acts only when the sound's state differs from the wanted one, not on every frame.
  if (!CurMusic || CurMusic->m_isPause == held) return;
  if (held) {
    CurMusic->Pause();
  } else {
    CurMusic->Reaume();
  }
}

void ListenPreform_UI::Stop() {
  StopAllRoutines();
  // With CurMusic cleared, OnClick_Play starts the song from the beginning instead of resuming it.
  SoundManager::Instance().StopSound(std::exchange(CurMusic, nullptr));
  ui_.panelControl->ResetHideTime();
  // CoSong tests this value before its first frame, so a slider left at 1 would end the next song
  // at once.
  ui_.SliderBar->SetValue(0);
  ShowPlaying(false);
  ui_.Character->Stop();
}

void ListenPreform_UI::Pause() {
  IsPause = true;
  if (CurMusic) CurMusic->Pause();
  ShowPlaying(false);
  ui_.Character->Pause();
}

void ListenPreform_UI::Resume() {
  IsPause = false;
  if (CurMusic) CurMusic->Reaume();
  ShowPlaying(true);
  ui_.Character->Resume();
}

void ListenPreform_UI::OnClick_Play() {
  if (CurMusic) {
    Resume();
  } else {
    PlaySong();
  }
}

void ListenPreform_UI::OnDragStart_Slider() {
  IsSliderDraging = true;
  ui_.panelControl->ResetHideTime();
  Pause();
  ui_.Character->Stop();
}

void ListenPreform_UI::OnDragEnd_Slider() {
  IsSliderDraging = false;
  if (!CurMusic) return;
  // Letting go halfway through an 80 second song gives 0.5 * 80 = 40 seconds, for the clock, the
  // sound and the avatar alike.
  CurPlayTime = ui_.SliderBar->Value() * MaxPlayTime;
  CurMusic->m_AudioSource->SetPlayTime(CurPlayTime);
  Resume();
  // The avatar was stopped when the drag began, so it is started afresh at the new time.
  ui_.Character->Play(CurPlayTime);
}

void ListenPreform_UI::OnChangeValue_Slider(float /*value*/) const { UpdateLyrics(); }

void ListenPreform_UI::UpdateLyrics() const {
  // The clock can be past the end by part of a frame, hence the limit. 12.5 seconds become 12500.
  ui_.Caption->UpdateCaption(static_cast<int>(std::min(CurPlayTime, MaxPlayTime) * kMillisecondsPerSecond));
}

void ListenPreform_UI::ShowPlaying(bool playing) const {
  ui_.btnPlay->SetActive(!playing);
  ui_.btnPause->SetActive(playing);
}

void ListenPreform_UI::ShowLyricsSwitch(bool on) const {
  ui_.btnCaption_on->SetActive(on);
  ui_.btnCaption_off->SetActive(!on);
}

}  // namespace lyrabee::ListenPreform
