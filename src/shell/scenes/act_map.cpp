/*
 * Runs the map of one lesson: its activity buttons, its song with the dancing characters, and the
 * ways to other lessons and screens. `Show` takes step and lesson from `Params`, sets up each
 * button from the account's progress, and then starts the song if the setting allows it. A tap on
 * an open button goes through the permission checks that its activity needs before the lesson
 * starts. Whether the stop button is active doubles as the record of whether music is on.
 */
#include "shell/scenes/act_map.h"

#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/setting_manager.h"
#include "core/content/data_manager.h"
#include "core/media/permission_manager.h"
#include "shell/scenes/map_scenery.h"

namespace lyrabee::Container {

void Container_Act_Button::Init(Container_Act_Map& act_map, int step, int lesson, int act, bool IsEnable) {
  const AccountManager& account = AccountManager::Instance();
  ActMap = act_map;
  StepNum = step;
  LessonNum = lesson;
  ActNum = act;
  IsLocked = !IsEnable;
  const bool is_clear = account.IsClearActivity(step, lesson, act);
  // Has to follow the assignment of `IsLocked`, which decides the tint.
  SetPressed(false);
  ui_.objClear->SetActive(is_clear);
  // A cleared activity shows its done mark and not the lock, as both sit on the same spot.
  // `IsLocked` alone still decides the tint and what a tap does.
  ui_.objLock->SetActive(IsLocked && !is_clear);
  ui_.beacon->SetLit(act == account.Info.GetCurStudyInLesson(step, lesson));
}

void Container_Act_Button::SetPressed(bool pressed) {
  ui_.icon->SetTint(pressed || IsLocked ? ui_.locked_tint : kWhite);
}

void Container_Act_Button::OnStartActivity() {
  if (IsLocked) return ActMap->ShowStutyTooltip(GetNode());

  // Wraps an action in a permission check. Nothing is asked when the wrapper is made, only when it
  // is called.
  const auto if_allowed = [this](PermissionType permission, const Action<>& then) -> Action<> {
    return {this, [=] { PermissionManager::Instance().CheckPermission(permission, then); }};
  };
  Action<> start{this, [this] { LessonManager::Instance().StartLesson(StepNum, LessonNum, ActNum); }};
  if (ActNum == ActivityIndex::Audiobook) {
    start = if_allowed(PermissionType::Microphone, start);
  } else if (ActNum == ActivityIndex::Perfomance) {
    // Reads from the outside in: the camera check comes first, its follow-up is the microphone
    // check, and the follow-up of that starts the lesson.
    start = if_allowed(PermissionType::Camera, if_allowed(PermissionType::Microphone, start));
  }
  start();
}

void Container_Act_BGMButton::Init(SongType type, Action<SongType> btn_callback) {
  CurType = type;
  txtType->SetText(GetSongTypeName(type));
  Btn_callback = std::move(btn_callback);
}

std::string Container_Act_BGMButton::GetSongTypeName(SongType type) {
  return type == SongType::Hiphop ? "Hiphop" : GetSongTypeString(type);
}

void Container_Act_Map::Show() {
  SoundManager::Instance().StopAllSound();
  StepNum = Params.step;
  LessonNum = Params.lesson;
  ui_.show_step(StepNum);
  ui_.txtLesosn->SetText(std::to_string(LessonNum));
  ui_.txtTitle->SetText(DataManager::Instance().GetLessonTitle(StepNum, LessonNum).value_or(""));

  const AccountManager& account = AccountManager::Instance();
  // Activities count from 0 here and open up to and including this one: a value of 2 opens 0, 1
  // and 2 and locks the rest, unless free study opens them all.
  const int first_uncleared = account.Info.GetCurStudyInLesson(StepNum, LessonNum);
  for (int act = 0; act < std::ssize(ui_.arActBtns); ++act) {
    ui_.arActBtns[act]->Init(*this, StepNum, LessonNum, act,
                             account.IsActFreeStudy || act <= first_uncleared);
  }
  ui_.txtScore->SetText(std::to_string(account.Info.sumLpoint));
  ui_.objNextLesson->SetActive(LessonManager::IsOpenedLesson(StepNum, LessonNum + 1));
  ui_.objBeforeLesson->SetActive(LessonManager::IsOpenedLesson(StepNum, LessonNum - 1));

  // Must come before `InitSong`, because `ChangeBGM` looks at the stop button to decide between
  // playing and standing still.
  ShowMusicOn(SettingManager::Instance().Info.IsPlayBGM);
  InitSong();
  PlaceFace();
  UIPanelObject::Show();
  ShowTutorialIfDue(ui_.Panel_Tutorial);
}

void Container_Act_Map::Hide() {
  StopBGM();
  SongInfo = nullptr;
  StudyMap::Hide();
}

void Container_Act_Map::PlaceFace() const {
  const StudyInfo& study = AccountManager::Instance().Info;
  // `LastAct` counts from 1 but the buttons from 0, so 1 puts the face on the first button. A
  // value of 0, or one beyond the last button, hides it.
  const bool was_here = StepNum == study.LastStep && LessonNum == study.LastLesosn && study.LastAct >= 1 &&
                        study.LastAct <= std::ssize(ui_.arActBtns);
  ui_.ObjFace->SetActive(was_here);
  if (!was_here) return;
  ui_.face->Init();
  ui_.ObjFace->SetParentKeepingLocal(ui_.arActBtns[study.LastAct - 1]->GetNode());
}

void Container_Act_Map::InitSong() {
  // Forgets the genre of the previous lesson. Otherwise `ChangeBGM` would take an equal genre for
  // no change and not start the new song.
  CurSongType = SongType::End;
  SongInfo = DataManager::Instance().GetSongData(StepNum, LessonNum);
  if (!SongInfo || SongInfo->SongList.empty()) return;
  ShowOnly(ui_.arCharacters, static_cast<int>(SongInfo->Main_Genre));
  ChangeBGM(SongInfo->Main_Genre);
}

void Container_Act_Map::ChangeBGM(SongType type) {
  // Stores the new genre and compares the old one in a single step. Centring the same character
  // again thus does not restart its song.
  if (std::exchange(CurSongType, type) == type) return;
  if (ui_.objStop->IsActive()) {
    PlayBGM();
  } else {
    SetDancing(false);
  }
}

void Container_Act_Map::PlayBGM() {
  const SongTypeData* genre = SongInfo ? SongInfo->FindGenre(CurSongType) : nullptr;
  if (!genre) return;
  // The assignment below overwrites the map's handle to the earlier song, after which `StopSong`
  // could no longer reach it.
  StopSong();
  CurBGM = SoundManager::Instance().Play(genre->acSong, true, 0, 1);
  ShowMusicOn(true);
  SetDancing(true);
}

void Container_Act_Map::StopBGM() {
  StopSong();
  ShowMusicOn(false);
  SetDancing(false);
}

void Container_Act_Map::StopSong() {
  // Empties the handle as it stops the song, so a further call finds null and does nothing.
  // `PlayBGM`, `StopBGM` and `OnDestroy` can therefore all call it freely.
  if (const Ref<SoundObject> song = std::exchange(CurBGM, nullptr)) song->Stop(true);
}

void Container_Act_Map::ShowMusicOn(bool on) const {
  ui_.objPlay->SetActive(!on);
  ui_.objStop->SetActive(on);
}

void Container_Act_Map::SetDancing(bool dancing) const {
  for (const Ref<Animator>& character : ui_.arCharacters) character->Play(dancing ? "Dance" : "Still");
}

void Container_Act_Map::OnCenterType(Node& centred) {
  for (const SongType type : kAllSongTypes) {
    // Characters are matched by the address of their node, and their index is the number of the
    // genre. A node that is no character changes nothing.
    if (&ui_.arCharacters.at(static_cast<int>(type))->GetNode() == &centred) ChangeBGM(type);
  }
}

void Container_Act_Map::MoveLesson(int lesson) {
  StopBGM();
  OpenLesson(StepNum, lesson);
}

void Container_Act_Map::OnClick_ScoreBord() {
  MainUI->ChangeState(Container_Main_State::ScoreBoard, {.step = StepNum, .lesson = LessonNum});
}

}  // namespace lyrabee::Container
