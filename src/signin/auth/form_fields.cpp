/*
 * Supplies the join form's fields for birth date, e-mail, name and phone. Each one judges its own
 * text in IsRightValue and later writes it into the join request. The e-mail and name fields start
 * from what the controller holds about the join under way. The birth date needs a further step: a
 * well-formed text only enables the check button, and that button decides whether the field is
 * done.
 */
#include "signin/auth/form_fields.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/account/language_manager.h"
#include "core/account/time_utility.h"
#include "core/net/requests.h"
#include "platform/regex.h"
#include "shell/overlay/popup_manager.h"
#include "signin/auth/auth_ui.h"

namespace lyrabee::Veltrano_Auth {
namespace {

using namespace Container;

constexpr int kAdultAge = 19;
constexpr Color kLockedTint{0.9F, 0.9F, 0.9F, 1};

// A domain's label is one letter and then more, never a run of letters and then more: that takes the same
// addresses, but could be split in so many ways that a long wrong one would stall the typing.
constexpr const char* kEmailPattern =
    R"(^(([\w-]+\.)+[\w-]+|[a-zA-Z]|[\w-]{2,})@)"
    R"((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])(\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){3})"
    R"(|([a-zA-Z][\w-]+\.)+[a-zA-Z]{2,4})$)";

struct BirthDate {
  int year;
  int month;
  int day;
};

BirthDate ReadBirthDate(const std::string& yyyyMMdd) {
  // 20050317 splits into 2005, 3 and 17. Text that is no number becomes 0, and the month and day
  // of 0 then fail the range check.
  const int number = text::ParseInt(yyyyMMdd).value_or(0);
  return {number / 10000, number / 100 % 100, number % 100};
}

}  // namespace

bool Auth_InputCheck_Age::IsRightValue() {
  const BirthDate birth = ReadBirthDate(GetText());
  // Both tests are needed. The pattern alone would pass 20051939, with month 19 and day 39; the
  // ranges alone would pass 50317 as the year 5.
  return platform::MatchesWhole("^[1-2][0-9]{3}[0-1][0-9][0-3][0-9]$", GetText()) && birth.month >= 1 &&
         birth.month <= 12 && birth.day >= 1 && birth.day <= 31;
}

void Auth_InputCheck_Age::OnInputChanged() {
  // An edit withdraws an earlier approval, which only the check button can grant again.
  IsDone = false;
  Auth_InputCheck::OnInputChanged();
  Btn_Check->SetEnabled(IsRightValue());
}

void Auth_InputCheck_Age::Clear() {
  Auth_InputCheck::Clear();
  Btn_Check->SetEnabled(false);
  Obj_Bluck->SetActive(false);
}

void Auth_InputCheck_Age::OnClick_Check() {
  if (!IsRightValue()) return;
  const int this_year = text::ParseInt(Content::Common::TimeUtility::getCurrentTime("yyyy")).value_or(0);
  // Counts calendar years and not birthdays: in 2025 everyone born in 2006 passes, since 2025 -
  // 2006 is 19. A current year that cannot be read becomes 0, which makes the age negative and
  // refuses the date.
  if (this_year - ReadBirthDate(GetText()).year < kAdultAge) {
    PopupManager::Instance().ShowErrorMessage(
        LanguageManager::Instance().GetText("login_join_under_age"_key));
    return;
  }
  IsDone = true;
  Obj_Bluck->SetActive(true);
  Btn_Check->SetEnabled(false);
  // Called last, so that the listener finds the field done.
  OnChanged();
}

void Auth_InputCheck_Age::WirteJsonData(Json_Req_Player_Join& json_data) {
  const BirthDate birth = ReadBirthDate(GetText());
  // The numbers are not padded: 20050317 is sent as 2005-3-17.
  json_data.birth = fmt::format("{0}-{1}-{2}", birth.year, birth.month, birth.day);
}

void Auth_InputCheck_Email::Init(Ref<Auth_UI> authUI) {
  // The parameter is moved away here, so the lines below read the member AuthUI, which this call
  // has to fill first.
  Auth_InputCheck::Init(std::move(authUI));
  // Kakao spells an address that it does not have "null".
  Input_Text->SetValue(AuthUI->Email == "null" ? "" : AuthUI->Email);
  EnableInput(true);
}

void Auth_InputCheck_Email::EnableInput(bool isEnable) {
  Input_Text->SetEnabled(isEnable);
  Sp_Board->SetTint(isEnable ? kWhite : kLockedTint);
}

bool Auth_InputCheck_Email::IsRightValue() { return AcceptIfMatches(kEmailPattern); }

void Auth_InputCheck_Email::OnClick_Clear() {
  Auth_InputCheck::OnClick_Clear();
  EnableInput(true);
}

void Auth_InputCheck_Email::WirteJsonData(Json_Req_Player_Join& json_data) { json_data.email = GetText(); }

void Auth_InputCheck_Name::Init(Ref<Auth_UI> authUI) {
  Auth_InputCheck::Init(std::move(authUI));
  Input_Text->SetValue(AuthUI->UserName);
}

// Latin and Hangul may be mixed, but a space does not match, so a prefilled name such as "Kim Min"
// has to be edited.
bool Auth_InputCheck_Name::IsRightValue() { return AcceptIfMatches("^([a-zA-Z]|[가-힣]){1,20}$"); }

void Auth_InputCheck_Name::WirteJsonData(Json_Req_Player_Join& json_data) { json_data.name = GetText(); }

std::string Auth_InputCheck_Name::GetErrorMessage() const {
  return LanguageManager::Instance().GetText("login_no_name"_key);
}

bool Auth_InputCheck_Phone::IsRightValue() {
  // 01012345678 is read as 010, 1234 and 5678. The middle group may have three digits, so 10 or 11
  // characters match.
  return AcceptIfMatches("^01([0|1|6|7|8|9])([0-9]{3,4})([0-9]{4})$");
}

void Auth_InputCheck_Phone::WirteJsonData(Json_Req_Player_Join& json_data) { json_data.telNo = GetText(); }

}  // namespace lyrabee::Veltrano_Auth
