/*
 * Runs the song performance as a row of panels, one per state. `ChangeState` hides them all,
 * prepares the chosen one, gives it the action that follows its end, and then plays it. The start
 * panel is a small sequence of its own: pick avatar or camera, see the how-to pages, and go on to
 * the set-up that was picked.
 */
#include "song/performance/performance.h"

#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "platform/machine.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::SongPreform {

using namespace Container;
using State = SongPreform_State;

std::shared_ptr<SongData> CurrentSong() { return DataManager::Instance().GetCurLessonData()->SongInfo; }

void SongPreform_UI::OnStart() {
  // The children's order is all that ties a panel to its state, so it must match the enum. A state
  // without a panel makes `at` throw in `ChangeState`.
  for (const Node* panel : trPanels->Children()) arPanels.emplace_back(panel->Get<ActivityPanelObject>());
  ChangeSongType(CurrentSong()->GetStartGenre());
  ChangeState(State::Select);
}

void SongPreform_UI::ChangeState(State state) {
  for (const auto& panel : arPanels) panel->Hide();
  CommonUI::Instance().SetCommonAlpha(CommonButtonType::Home, 1);
  if (state == State::Result) LessonManager::Instance().SongPreform_Complete();

  ActivityPanelObject& panel = *arPanels.at(static_cast<std::size_t>(state));
  panel.Init();
  panel.SetEnd(EndActionOf(state));
  CurState = state;  // Before `Play`, which may fail and move on at once.
  panel.Play();
}

Action<> SongPreform_UI::EndActionOf(State state) {
  switch (state) {
    case State::AR:
    case State::Dance:
      return {this, &SongPreform_UI::ChangeState, State::Preview};
    case State::Encoding:
      return {this, &SongPreform_UI::ChangeState, State::Result};
    case State::Result:
      // The path is read when the action runs, not when it is set.
      return {this, [this] { LessonManager::Instance().ActivityComplete({}, ResultPath); }};
    default:
      return {};
  }
}

void SongPreform_UI::ChangeSongType(SongType song_type) {
  RecordSongType = song_type;
  // Cleared first, so a genre that the song lacks leaves an empty plan and not the old one.
  Character->DanceList.clear();
  if (const SongTypeData* genre = CurrentSong()->FindGenre(song_type))
    Character->DanceList = DefaultDancePlan(genre->MeasureList);
}

void SongPreform_Select::Init() {
  ui_.txtSongTitle->SetText(CurrentSong()->Tilte);
  platform::Preferences& preferences = App::Machine().preferences;
  const std::string seen = AccountManager::Instance().PreferenceKey(GLOBAL::SAVE_TUTORIAL_SONG_PREFORM);
  if (!preferences.HasKey(seen)) {
    // Noted before the guide shows, so leaving halfway does not bring it back next time.
    preferences.SetInt(seen, 1);
    ui_.ActGuide->Show(1, {});
  }
  ShowPage(ui_.ObjSelect);
}

void SongPreform_Select::Choose(State set_up) {
  SelState = set_up;
  ShowPage(ui_.objRecordGuide);
}

void SongPreform_Select::OnClick_Next() {
  // The camera route has one more page; its own button then changes the state.
  if (SelState == State::AR_Setting) {
    ShowPage(ui_.Obj_ARGuide);
  } else {
    ui_.SongUI->ChangeState(SelState);
  }
}

void SongPreform_Select::ShowPage(const Ref<Node>& page) const {
  for (const Ref<Node>& each : {ui_.ObjSelect, ui_.objRecordGuide, ui_.Obj_ARGuide})
    each->SetActive(each == page);
}

}  // namespace lyrabee::SongPreform
