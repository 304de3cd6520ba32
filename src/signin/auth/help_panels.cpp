#include "signin/auth/help_panels.h"

#include "core/account/language_manager.h"
#include "core/net/network_manager.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Veltrano_Auth {

using namespace Container;

void Auth_Panel_FindPass::Show() {
  Auth_Panel::Show();
  ui_.Btn_Check->SetEnabled(false);
  ui_.InputCheck_Email->Init(AuthUI);
  ui_.InputCheck_Email->OnChanged = {this, &Auth_Panel_FindPass::SendEmail};
  if (AuthUI->IsCheckEmail_Done) ui_.InputCheck_Email->EnableInput(false);
}

void Auth_Panel_FindPass::SendEmail() {
  const bool right = ui_.InputCheck_Email->IsRightValue();
  ui_.Btn_Check->SetEnabled(right);
  ui_.Obj_OverlapError->SetActive(false);
  if (!right) AuthUI->IsCheckEmail_Done = false;
}

void Auth_Panel_FindPass::OnClick_SendEmail() {
  const auto confirm = [this](const Json& /*answer*/) {
    PopupManager::Instance().ShowMessage(LanguageManager::Instance().GetText("popup_find_pass_ok"_key),
                                         {this, &Auth_Panel_FindPass::Finish});
  };
  NetworkManager::Instance().Request_Player_Search_Pass(ui_.InputCheck_Email->GetText(), {this, confirm},
                                                        {ui_.Obj_OverlapError, &Node::SetActive, true});
}

}  // namespace lyrabee::Veltrano_Auth
