/*
 * Switches between the pages of the profile scene and gives them a shared way to offer Back. The
 * controller picks the first page on waking and then shows one page at a time. A page finds its
 * controller when attached, and ties the back key to the common Back button for as long as it
 * offers one.
 */
#include "signin/profile/profile_pages.h"

#include "core/account/account_manager.h"
#include "core/account/global.h"
#include "engine/placed.h"
#include "engine/scenes.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/escape_event.h"

namespace lyrabee::Container {

void Container_Panel_Login::OnWake() {
  const bool create =
      CommonUI::Instance().IsMoveCreateCharacter || AccountManager::Instance().AvatarList.empty();
  ChangePage(create ? LoginPage::AddCharacter : LoginPage::SelectCharacter);
}

void Container_Panel_Login::ChangePage(LoginPage page_type) {
  const auto index = static_cast<std::size_t>(page_type);
  // A value past the table, such as `End` with seven pages, leaves the current page showing.
  if (index >= arPages.size()) return;
  // All are hidden first, so the old page withdraws its Back button before the new one offers its
  // own.
  for (const auto& page : arPages) {
    if (page) page->Hide();
  }
  if (arPages[index]) arPages[index]->Show();
}

void Container_Panel_Login::OnLogin() { Scenes::Load(GLOBAL::SCENE_CONTAINER_MAIN); }

void ProfilePage::OnAttach() {
  LoginUI = GetNode().GetInParents<Container_Panel_Login>();
  back_key_ = GetNode().Add("BackKey").Hidden();
  OnBackKey(*back_key_, {&CommonUI::Instance(), &CommonUI::OnCommonClick, CommonButtonType::Back});
}

void ProfilePage::Hide() {
  // ChangePage hides pages that were not showing as well; those must not touch the button.
  if (back_key_->IsActive()) HideBack();
  UIPanelObject::Hide();
}

void ProfilePage::ShowBack(Action<> back) {
  back_key_->SetActive(true);
  CommonUI::Instance().ShowCommonButton(CommonButtonType::Back, std::move(back));
}

void ProfilePage::ShowBackToSettings() {
  if (!CommonUI::Instance().IsMoveCreateCharacter) return;
  ShowBack({this, [this] {
              CommonUI::Instance().MoveToStage = Container_Main_State::Setting;
              LoginUI->OnLogin();
            }});
}

void ProfilePage::HideBack() {
  back_key_->SetActive(false);
  CommonUI::Instance().HideCommonButton(CommonButtonType::Back);
}

}  // namespace lyrabee::Container
