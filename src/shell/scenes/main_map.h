#pragma once

#include "core/account/global.h"
#include "engine/widgets/label.h"
#include "shell/scenes/main_panel.h"
#include "shell/scenes/tutorial.h"
#include "shell/widgets/avatar_face.h"

namespace lyrabee::Container {

/// The home screen: the three steps and the doors to every other screen. After each sign-in it shows the
/// day's notices and the attendance card, once.
class Container_Panel_Main_Map : public Container_Main_Screen {
 public:
  struct Setup {
    Ref<Container_Character_Face> CharacterFace;
    Ref<Label> txtNickname;
    Ref<Node> Obj_NotiDot;
    /// Stays hidden; the ranking has a button among the others.
    Ref<Node> Obj_Rank;
    Template Prefab_Tutorial;
  };
  explicit Container_Panel_Main_Map(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  void Show() override;
  void Hide() override;
  void PlayBGM();

  void CheckAttend();
  void ShowAttendPopup(bool isShowReword);

  void OnClick_StepMap(int step) { MainUI->ChangeState(Container_Main_State::LessonMap, {.step = step}); }
  void OnClick_ScoreBord() { MainUI->ChangeState(Container_Main_State::ScoreBoard); }
  void OnClick_StoryBook() { MainUI->ChangeState(Container_Main_State::StoryBook); }
  void OnClick_SongFolios() { MainUI->ChangeState(Container_Main_State::SongFolios); }
  void OnClick_Post() { MainUI->ChangeState(Container_Main_State::Post); }
  void OnClick_Rank() { MainUI->ChangeState(Container_Main_State::Rank); }
  void OnClick_Setting();
  void OnClick_Attend();
  // Pages outside the app.
  void OnClick_Youtube();
  void OnClick_Tutorial();
  void OnClick_NaverCafe();

 private:
  void OnRefreshed();
  Routine CoFirstMain();

  Setup ui_;
  TutorialSlot tutorial_{GLOBAL::SAVE_TUTORIAL_MAIN};
};

void BuildMainMap(Node& screen);

}  // namespace lyrabee::Container
