#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/account/shell_types.h"
#include "engine/audio_source.h"
#include "shell/overlay/panels.h"

namespace lyrabee::Container {

/// The pages of the settings screen.
enum class Container_Setting_State {
  Main = 0,
  Character = 1,
  StudyType = 3,
  Version = 4,
  Youtube = 5,
  Report = 6,
  Policies = 7,
  ModifyMember = 8,
  End = 9,
};

/// What a screen of the main scene is opened with. Each reads what concerns it.
struct ScreenParams {
  int step = 1;
  /// 0 for none.
  int lesson = 0;
  Container_Setting_State page = Container_Setting_State::Main;
  /// The screen that was shown before. The main panel fills it in.
  Container_Main_State previous = Container_Main_State::End;
};

class Container_Panel_Main;

/// A screen of the main scene. Screens never hold each other: they move on through `MainUI`.
class Container_Main_Screen : public UIPanelObject {
 public:
  // Both are set before each `Show`.
  Ref<Container_Panel_Main> MainUI;
  ScreenParams Params;
};

/// Shows one screen of the main scene at a time, and owns that scene's music.
class Container_Panel_Main : public UIPanelObject {
 public:
  struct Screen {
    std::string name;
    /// Attaches a `Container_Main_Screen` to the hidden node that it is given. It runs when the screen is
    /// first asked for, so that coming home never waits for screens that nobody opens.
    Template build;
  };
  struct Setup {
    std::map<Container_Main_State, Screen> screens;
    Ref<AudioSource> audioSource;
  };
  explicit Container_Panel_Main(Setup setup) : setup_(std::move(setup)) {}

  /// Opens the screen that the shell asks for, or celebrates a step that has just been completed.
  void Show() override;
  /// Stops all sounds. A state without a screen changes nothing else.
  void ChangeState(Container_Main_State eState, ScreenParams arParams = {});

  /// Resumes the music, unless it is switched off in the settings.
  void PlayBGM();
  void PauseBGM();

  Container_Main_State CurState = Container_Main_State::End;

 private:
  Container_Main_Screen& PanelOf(Container_Main_State state);
  void CelebrateStep(int step);

  Setup setup_;
  std::map<Container_Main_State, Ref<Container_Main_Screen>> arPanels;
};

/// The slot of the main scene's root for an activity's panel. It adds nothing to the base.
class Container_Panel_Activity : public UIPanelObject {};

enum class Container_State { Main, End };

/// The root of the main scene.
class ContainerUI : public Component {
 public:
  struct Setup {
    /// By `Container_State`.
    std::vector<Ref<UIPanelObject>> arPanels;
  };
  explicit ContainerUI(Setup setup) : arPanels(std::move(setup.arPanels)) {}

  void ChangeState(Container_State eState);

 protected:
  void OnStart() override;

 private:
  std::vector<Ref<UIPanelObject>> arPanels;
};

}  // namespace lyrabee::Container
