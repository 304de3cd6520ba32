#pragma once

#include "engine/widgets/button.h"
#include "shell/account/settings.h"
#include "shell/widgets/input_check.h"
#include "shell/widgets/web_view.h"

// The small pages of the settings.
namespace lyrabee::Container {

/// Changes the password in two steps, the current one first.
class Container_Setting_Modify : public Container_Setting_Page {
 public:
  struct Setup {
    Ref<Node> Obj_CheckPage;
    Ref<Node> Obj_ModifyPage;
    Ref<Veltrano_Auth::Auth_InputCheck_Password> Input_PassCheck;
    Ref<Veltrano_Auth::Auth_InputCheck_Password> Input_PassModify;
    Ref<Button> Btn_Check;
    Ref<Button> Btn_Modify;
    /// Says that the server refused the current password.
    Ref<Node> Obj_PassError;
  };

  explicit Container_Setting_Modify(Setup setup) : ui_(std::move(setup)) {}

  /// Back to the first step, with both fields empty.
  void Init() override;
  void Show() override;
  void OnClick_Check();
  void OnClick_Modify();

 private:
  void ShowModifyPage(bool shown);

  Setup ui_;
};

/// Chooses whether lessons, and the activities of a lesson, must be taken in order.
class Container_Setting_StudyType : public Container_Setting_Page {
 public:
  /// The button of the mode in force is disabled, and has its check mark.
  struct Choice {
    Ref<Button> btnSeqType;
    Ref<Button> btnFreeType;
    Ref<Node> SeqCheck;
    Ref<Node> FreeCheck;
  };
  struct Setup {
    Choice lessons;
    Choice activities;
  };

  explicit Container_Setting_StudyType(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void OnClick_LessonSeqType();
  void OnClick_LessonFreeType();
  void OnClick_ActSeqType();
  void OnClick_ActFreeType();

 private:
  void UpdateButtons();
  /// The device follows only once the server has agreed.
  void SendUpdate(bool lesson_free, bool act_free);

  Setup ui_;
};

/// Shows the installed version. It has nothing to compare it with, and always calls it the latest.
class Container_Setting_Version : public Container_Setting_Page {
 public:
  struct Setup {
    Ref<Node> objGoMarket;
    Ref<Label> txtVersion;
    Ref<Label> txtNewVersion;
  };

  explicit Container_Setting_Version(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;

 private:
  Setup ui_;
};

/// Opens our own policies inside the app, and the video platform's in the browser.
class Container_Setting_Policies : public Container_Setting_Page {
 public:
  explicit Container_Setting_Policies(WebViewPanel& web_view) : popupWebview(web_view) {}

  void OnClick_Lyrabee();
  void OnClick_Privacy();
  void OnClick_Marketing();
  void OnClick_Youtube();

 private:
  void ShowWebview(const std::string& title, const std::string& url);

  Ref<WebViewPanel> popupWebview;
};

/// Tells about song videos and the app's video channel.
class Container_Setting_Youtube : public Container_Setting_Page {
 public:
  explicit Container_Setting_Youtube(ScrollView& view) : scollview(view) {}

  void Show() override;
  void OnClick_Channel();

 private:
  Ref<ScrollView> scollview;
};

}  // namespace lyrabee::Container
