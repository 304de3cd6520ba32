#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "shell/scenes/main_panel.h"

namespace lyrabee::Container {

class Container_Setting;

/// A page of the settings.
class Container_Setting_Page : public UIPanelObject {
 public:
  /// Set before each `Show`.
  Ref<Container_Setting> SettingUI;
};

/// The settings screen: shows one page at a time, and leads from each back to the main one.
class Container_Setting : public Container_Main_Screen {
 public:
  struct Setup {
    /// Its children are the pages, in the order of `Container_Setting_State`.
    Ref<Node> trPanels;
  };

  explicit Container_Setting(const Setup& setup) : trPanels(setup.trPanels) {}

  void Init() override;
  void Show() override;
  void ChangeState(Container_Setting_State state);
  void OnClick_Back();
  void MoveScoreBoard();
  void PlayAndPauseBGM(bool isPlay);

 private:
  Ref<Node> trPanels;
  /// By `Container_Setting_State`, which skips one value.
  std::array<Ref<Container_Setting_Page>, static_cast<int>(Container_Setting_State::End)> arPanels;
};

/// The list of options.
class Container_Setting_Main : public Container_Setting_Page {
 public:
  struct Setup {
    Ref<Node> objNoti_Off;
    Ref<Node> objNoti_On;
    Ref<Node> objBGM_Off;
    Ref<Node> objBGM_On;
    Ref<Label> txtVersion;
    Ref<ScrollView> scrollview;
  };

  void Init() override;
  void Show() override;

  void OnClick_Progress();
  void OnClick_ScoreBoard() { SettingUI->MoveScoreBoard(); }
  void OnClick_Character() { SettingUI->ChangeState(Container_Setting_State::Character); }
  void OnClick_StudyType() { SettingUI->ChangeState(Container_Setting_State::StudyType); }
  void OnClick_Version() { SettingUI->ChangeState(Container_Setting_State::Version); }
  void OnClick_Youtube() { SettingUI->ChangeState(Container_Setting_State::Youtube); }
  void OnClick_Policies() { SettingUI->ChangeState(Container_Setting_State::Policies); }
  void OnClick_ModifyMember() { SettingUI->ChangeState(Container_Setting_State::ModifyMember); }
  void OnClick_Noti();
  void OnClick_BGM();
  void OnClick_Logout();
  void OnClick_WithdrawMember();
  void OnClick_FindPassword();
  /// Signs the same account in again, which reloads it from the server.
  void Relogin_Veltrano();

  /// Filled in as the rows, which call this page, are built.
  Setup ui;

 private:
  void UpdateBtn_Noti();
  void UpdateBtn_BGM();
  void OnWithdrawAnswer(PopupResult result);

  bool IsInit = false;
};

/// Hides an option that only an account with a password can use.
class Container_Setting_HideOption : public Component {
 public:
  struct Setup {
    /// Whether guests and the accounts of sign-in services see the row too.
    bool Show_SNS = false;
  };

  explicit Container_Setting_HideOption(Setup setup) : Show_SNS(setup.Show_SNS) {}

 protected:
  void OnWake() override;

 private:
  bool Show_SNS;
};

}  // namespace lyrabee::Container
