/*
 * Switches the main scene between its screens. The root shows the main panel, whose `Show` turns
 * the shell's wish into a state and parameters; `ChangeState` then hides the old screen, builds
 * the new one if needed, hands it the parameters and shows it. `CurState` links these calls: `End`
 * means that no screen is open.
 */
#include "shell/scenes/main_panel.h"

#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/setting_manager.h"
#include "core/media/sound_manager.h"
#include "platform/machine.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {

using State = Container_Main_State;

void Container_Panel_Main::Show() {
  for (const auto& [state, panel] : arPanels) panel->SetActive(false);
  // With `End` here, `ChangeState` neither hides the screen of the last visit nor reports it as
  // `previous`.
  CurState = State::End;
  UIPanelObject::Show();

  CommonUI& shell = CommonUI::Instance();
  const State wanted = shell.MoveToStage;
  if (wanted == State::ActMap && shell.ClearStep > 0) {
    // Taking the step out of the shell keeps the celebration from coming again next time.
    CelebrateStep(std::exchange(shell.ClearStep, 0));
  } else if (wanted == State::ActMap) {
    const StudyInfo& study = AccountManager::Instance().Info;
    const bool has_studied = GLOBAL::IsInCourse(study.LastStep, study.LastLesosn);
    ChangeState(wanted,
                {.step = has_studied ? study.LastStep : 1, .lesson = has_studied ? study.LastLesosn : 1});
  } else if (wanted == State::StoryBook) {
    ChangeState(wanted, {.step = std::clamp(LessonManager::Instance().CurStep, 1, GLOBAL::MAX_STEP_COUNT)});
  } else {
    ChangeState(wanted);
  }
  shell.MoveToStage = State::MainMap;
}

void Container_Panel_Main::CelebrateStep(int step) {
  ChangeState(State::LessonMap, {.step = step});
  const auto move_on = [this, step] {
    if (step == GLOBAL::MAX_STEP_COUNT) {
      ChangeState(State::MainMap);
    } else {
      // The same state again: `ChangeState` hides the map and shows it anew, so after step 1 the
      // map of step 2 opens.
      ChangeState(State::LessonMap, {.step = step + 1});
    }
  };
  PopupManager::Instance().ShowStepClearPopup(step, {this, move_on});
}

void Container_Panel_Main::ChangeState(State eState, ScreenParams arParams) {
  SoundManager::Instance().StopAllSound();
  if (!setup_.screens.contains(eState)) return;

  if (CurState != State::End) PanelOf(CurState).Hide();
  arParams.previous = std::exchange(CurState, eState);
  if (eState == State::LessonMap || eState == State::ActMap) {
    PauseBGM();  // These two bring their own.
  } else {
    PlayBGM();
  }

  Container_Main_Screen& screen = PanelOf(eState);
  // Set before `Show`, which may read them: the home screen uses `MainUI` there for its music.
  screen.MainUI = this;
  screen.Params = arParams;
  screen.Show();
}

Container_Main_Screen& Container_Panel_Main::PanelOf(State state) {
  // The first request leaves an empty entry here, which is filled below; later ones reuse the
  // screen.
  Ref<Container_Main_Screen>& panel = arPanels[state];
  if (!panel) {
    const Screen& screen = setup_.screens.at(state);
    Node& node = GetNode().Add(screen.name).Hidden();
    screen.build(node);
    panel = node.Get<Container_Main_Screen>();
  }
  return *panel;
}

void Container_Panel_Main::PlayBGM() {
  AudioSource& music = *setup_.audioSource;
  // Music that is already running is left alone, so it goes on from screen to screen.
  if (SettingManager::Instance().Info.IsPlayBGM && !music.IsPlaying()) music.Play();
}

void Container_Panel_Main::PauseBGM() { setup_.audioSource->Pause(); }

void ContainerUI::OnStart() {
  App::Machine().device.keep_awake = true;
  ChangeState(Container_State::Main);
}

void ContainerUI::ChangeState(Container_State eState) {
  CommonUI::Instance().AllHideCommonButton();
  const auto index = static_cast<std::size_t>(eState);
  // A state beyond the list leaves the panels as they are.
  if (index >= arPanels.size()) return;
  for (const Ref<UIPanelObject>& panel : arPanels) panel->Hide();
  arPanels[index]->Show();
}

}  // namespace lyrabee::Container
