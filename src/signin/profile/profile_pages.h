#pragma once

#include <string>
#include <vector>

#include "core/account/profile_info.h"
#include "platform/image.h"
#include "shell/overlay/panels.h"

namespace lyrabee::Container {

enum class LoginPage { AddCharacter, SelectCharacter, Custom, Album, ARCam, Move_Map, SetNick, End };
enum class Sex_Type { None, Boy, Girl };

/// The profile scene's controller: it switches the pages, and holds the avatar that they are making.
class Container_Panel_Login : public UIPanelObject {
 public:
  void ChangePage(LoginPage page_type);
  void SetProfileImg(platform::Image profile_img) { ProfileImg = std::move(profile_img); }
  /// Leaves for the main scene.
  void OnLogin();
  void OnAddCharacter() { ChangePage(LoginPage::AddCharacter); }

  /// By `LoginPage`.
  std::vector<Ref<UIPanelObject>> arPages;
  platform::Image ProfileImg;
  ProfileInfo CurProfile;
  std::string NickName;
  std::string KidAge;
  Sex_Type KidSexType = Sex_Type::None;

 protected:
  void OnWake() override;
};

/// A page below the controller's node. While it offers the common Back button, the back key presses that.
class ProfilePage : public UIPanelObject {
 public:
  void Hide() override;

 protected:
  void OnAttach() override;
  void ShowBack(Action<> back);
  void ShowBackTo(LoginPage page) { ShowBack({LoginUI, &Container_Panel_Login::ChangePage, page}); }
  /// Only when the settings have sent the child here.
  void ShowBackToSettings();
  void HideBack();

  Ref<Container_Panel_Login> LoginUI;

 private:
  Ref<Node> back_key_;
};

/// A page that only shows. No `LoginPage` names it.
class Container_Panel_Login_Splash : public UIPanelObject {};

}  // namespace lyrabee::Container
