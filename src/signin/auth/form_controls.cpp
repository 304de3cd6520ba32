/*
 * Runs the form controls that are tapped: tick boxes with an "all" box, the password mask, and the
 * country and language choices. Ticks travel both ways, as the "all" box sets its group and each
 * box reports back so that the master tick can be worked out anew. The two choices pass a new
 * value to their manager and then update their label.
 */
#include "signin/auth/form_controls.h"

#include <algorithm>

#include "core/account/language_manager.h"
#include "core/net/network_manager.h"

namespace lyrabee::Veltrano_Auth {

using namespace Container;

void Auth_CheckBox::SetCheck(bool isCheck) {
  IsCheckd = isCheck;
  IsDone = !ui_.IsMust || isCheck;
  ui_.Obj_CheckBox->SetActive(isCheck);
  // Comes last, since the listener reads the flags set above. It fires even when the tick has not
  // changed.
  OnChanged();
}

void Auth_CheckBox_All::Init() {
  // Hidden boxes count too, as the panels are built hidden.
  const auto found = ui_.Obj_Checkbox_Group->GetAllInChildren<Auth_CheckBox>(Search::kIncludeHidden);
  arCheckBoxs.assign(found.begin(), found.end());
  for (Auth_CheckBox* box : found) box->OnChanged = {this, &Auth_CheckBox_All::ChangeButtonState};
}

const std::vector<Ref<Auth_CheckBox>>& Auth_CheckBox_All::Boxes() {
  if (arCheckBoxs.empty()) Init();
  return arCheckBoxs;
}

void Auth_CheckBox_All::SetCheck(bool isCheck) {
  // Each box calls ChangeButtonState in turn. Ticking three empty boxes thus raises OnChanged
  // three times, and the master tick appears only with the third.
  for (const auto& box : Boxes()) box->SetCheck(isCheck);
}

void Auth_CheckBox_All::ChangeButtonState() {
  ui_.Obj_CheckButton->SetActive(std::ranges::all_of(Boxes(), [](const auto& box) { return box->IsCheckd; }));
  OnChanged();
}

bool Auth_CheckBox_All::IsDone() {
  // A box's flag starts out false even if it is optional, so SetCheck or Clear must have run on
  // every box before this can hold.
  return std::ranges::all_of(Boxes(), [](const auto& box) { return box->IsDone; });
}

void Auth_CheckBox_All::Clear() {
  SetCheck(false);
  // An empty group sends no callback, so the tick is put out here directly.
  ui_.Obj_CheckButton->SetActive(false);
}

void Input_Pass_View_Toggle::OnEnable() {
  if (!ui_._input) ui_._input = GetNode().Parent()->Get<TextInput>();
  HidePass();
}

void Input_Pass_View_Toggle::Mask(bool masked) const {
  // Without an input the two buttons keep their state as well.
  if (!ui_._input) return;
  ui_._input->SetPassword(masked);
  ui_.Btn_View->SetActive(masked);
  ui_.Btn_Hide->SetActive(!masked);
}

std::string Auth_Country_UI::GetCountryText(const std::string& code) {
  // Codes other than these two give an empty label.
  if (code == "US") return "USA";
  return code == "KR" ? "Korea" : "";
}

void Auth_Country_UI::OnStart() {
  Txt_Select->SetText(GetCountryText(NetworkManager::Instance().CountryCode));
}

void Auth_Country_UI::ChangeLanguage(const std::string& countryCode) {
  if (NetworkManager::Instance().CountryCode == countryCode) return;
  NetworkManager::Instance().SetCountry(countryCode);
  Txt_Select->SetText(GetCountryText(countryCode));
}

std::string Auth_Language_UI::GetLanguageText(LanguageType type) {
  if (type == LanguageType::Eng) return "English";
  return type == LanguageType::Kor ? "Korean" : "";
}

void Auth_Language_UI::OnStart() {
  Txt_Select->SetText(GetLanguageText(LanguageManager::Instance().CurLanguage));
}

void Auth_Language_UI::ChangeLanguage(LanguageType type) {
  // Choosing the current language again does not reach the manager.
  if (LanguageManager::Instance().CurLanguage == type) return;
  LanguageManager::Instance().SetLanguage(type);
  Txt_Select->SetText(GetLanguageText(type));
}

}  // namespace lyrabee::Veltrano_Auth
