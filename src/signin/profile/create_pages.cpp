/*
 * Runs the steps of making an avatar: choosing where it comes from, dressing it, and giving it a
 * name. The pages pass their results on through LoginUI, which holds the current profile, the
 * picture and the child's details; a page writes there first and then changes the page. Steps that
 * need a permission, a picked file, a pause or the server go on in a callback or a coroutine, so
 * the page may have changed by the time they resume.
 */
#include "signin/profile/create_pages.h"

#include "base/log.h"
#include "base/text.h"
#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/content/media_readers.h"
#include "core/media/android_manager.h"
#include "core/media/permission_manager.h"
#include "core/media/sound_manager.h"
#include "core/net/network_manager.h"
#include "shell/overlay/common_ui.h"
#include "signin/squash.h"

namespace lyrabee::Container {
namespace {

/// By `AvatarPart`.
constexpr int ProfileInfo::*kRowIds[] = {&ProfileInfo::Head_ID, &ProfileInfo::Face_ID, &ProfileInfo::Body_ID};

}  // namespace

// --- The kind of avatar ---

void Container_Panel_Login_Create::Show() {
  // OnClick_AR may have left the guide open on an earlier visit, so it is closed before the page
  // appears.
  ui_.Obj_ARGuide->SetActive(false);
  ProfilePage::Show();
  ShowBackToSettings();
}

// The album opens from the permission callback, not directly from the click.
void Container_Panel_Login_Create::OnClick_Album() {
  PermissionManager::Instance().CheckPermission(PermissionType::Storage,
                                                {this, &Container_Panel_Login_Create::Open_Album});
}

void Container_Panel_Login_Create::Open_Album() {
  AndroidManager::Instance().GetAlbumImg({this, &Container_Panel_Login_Create::LoadAlbumImage});
}

void Container_Panel_Login_Create::LoadAlbumImage(const std::string& path) {
  // A desktop's picker leaves the app running, so the child may have gone on to another page meanwhile.
  if (path.empty() || !IsShown()) return;
  const platform::Image picture = ReadSprite(path);
  if (!picture) return;
  // The picture has to be in LoginUI before the page changes, because the album page takes it from
  // there.
  LoginUI->SetProfileImg(picture);
  LoginUI->ChangePage(LoginPage::Album);
}

void Container_Panel_Login_Create::OnClick_AR() {
  const auto show_guide = [this] {
    ui_.Obj_ARGuide->SetActive(true);
    // The guide covers a step of its own, so the way back is hidden until the page is shown again.
    HideBack();
  };
  PermissionManager::Instance().CheckPermission(PermissionType::Camera, {this, show_guide});
}

// --- Its looks ---

void Container_Panel_Login_Custom::Show() {
  // Each visit starts over at the choice of type, with nothing kept from earlier dressing.
  Init();
  ProfilePage::Show();
  ShowBackTo(LoginPage::AddCharacter);
}

void Container_Panel_Login_Custom::Init() {
  // Sets hair, face and clothes to item 0. The character type is left alone until ShowItems sets
  // it.
  for (const auto id : kRowIds) LoginUI->CurProfile.*id = 0;
  ui_.objSelectType->SetActive(true);
  ui_.objSelectCustom->SetActive(false);
  ui_.objLight->SetActive(false);
  for (const TypeRoot& type : arTypeRoots) type.root->SetActive(false);
}

void Container_Panel_Login_Custom::fn_clickCharacter(int type) {
  log::Info("click Type");
  // Hidden so that the page cannot be left by it during the animation; ShowItems brings it back.
  HideBack();
  StartRoutine(CoAction_Choice(type - 1, {this, &Container_Panel_Login_Custom::ShowItems, type - 1}));
}

// `onFinish` is taken by value so that it lives in the coroutine's frame across the pause; a
// reference could be gone by then.
Routine Container_Panel_Login_Custom::CoAction_Choice(int index, Action<> onFinish) {
  constexpr double kChoiceSeconds = 1.2;
  // Keeps a second tap from starting another choice. It must be matched by the release at the end
  // of this routine.
  CommonUI::Instance().TouchLock(true);
  Node& button = *ui_.arCharacter[index];
  ui_.objLight->SetX(button.X());
  ui_.objLight->SetActive(true);
  // Stops whatever motion the button still has, so that it does not compete with the squash.
  tween::Cancel(button);
  SquashChosen(button);
  button.GetInChildren<Puppet>()->Play("Cheer");
  SoundManager::Instance().Play(ui_.acSelectSound);
  co_await Seconds(kChoiceSeconds);
  // The looks are put up while touch is still locked, so no tap can land halfway through the
  // switch.
  onFinish();
  ui_.objLight->SetActive(false);
  CommonUI::Instance().TouchLock(false);
}

void Container_Panel_Login_Custom::ShowItems(int index) {
  // Back leads to this same page, whose Show returns to the choice of type.
  ShowBackTo(LoginPage::Custom);
  // Must come before the calls to curType, which uses this value as its index.
  LoginUI->CurProfile.CharacterType = index;
  curType().preview->init(LoginUI->CurProfile);
  curType().root->SetActive(true);
  setItemCheck();
  ui_.objSelectType->SetActive(false);
  ui_.objSelectCustom->SetActive(true);
}

void Container_Panel_Login_Custom::selectItem(AvatarPart row, int id) {
  // The row selects the field through kRowIds: row 0 writes Head_ID, row 1 Face_ID and row 2
  // Body_ID.
  LoginUI->CurProfile.*kRowIds[static_cast<int>(row)] = id;
  setItemCheck();
  Container_panel_Login_Custom_Change_Character& dresser = *curType().preview->changeScript;
  dresser.init(LoginUI->CurProfile);
  dresser.Figure().Play("Jump");
  SoundManager::Instance().Play(ui_.acItemSound);
}

void Container_Panel_Login_Custom::setItemCheck() const {
  for (int row = 0; row < kRowCount; ++row)
    ShowOnly(curType().check_marks[row], LoginUI->CurProfile.*kRowIds[row]);
  // All tiles are redrawn, because a new hair also changes the heads shown in the face row.
  curType().redraw_items(LoginUI->CurProfile);
}

// --- Its name ---

void Container_Panel_Login_SetNick::Show() {
  ui_.CustomPlayer->init(LoginUI->CurProfile, LoginUI->ProfileImg);
  ProfilePage::Show();
  // The name has to be filled in before CheckDone, which decides from it whether the next button
  // appears.
  InitValue();
  CheckDone();
  ShowBackTo(LoginPage::AddCharacter);
}

void Container_Panel_Login_SetNick::InitValue() {
  const AccountManager& account = AccountManager::Instance();
  // Without stored details the page shows what was entered earlier and kept in LoginUI.
  if (!account.HasKidInfo) {
    ui_.inputAge->SetValue(LoginUI->KidAge);
    CurSexType = LoginUI->KidSexType;
  } else if (account.kidSex.empty()) {
    CurSexType = Sex_Type::None;
  } else {
    // "M" gives the boy; any other text that is not empty gives the girl.
    CurSexType = account.kidSex == "M" ? Sex_Type::Boy : Sex_Type::Girl;
  }
  ui_.inputNick->SetValue(LoginUI->NickName);
  UpdateSexText();
}

void Container_Panel_Login_SetNick::CheckDone() const {
  // A name of nothing but spaces trims to empty and keeps the button hidden. Age and sex are not
  // required.
  ui_.objNextButton->SetActive(!text::Trim(ui_.inputNick->Value()).empty());
}

void Container_Panel_Login_SetNick::ChooseSex(Sex_Type sex) {
  CurSexType = sex;
  UpdateSexText();
  CheckDone();
}

void Container_Panel_Login_SetNick::UpdateSexText() const {
  constexpr TextKey kTexts[] = {"avatar_create_info_sex"_key, "avatar_create_info_male"_key,
                                "avatar_create_info_female"_key};
  constexpr float kUnchosenAlpha = 0.5F;
  // None is 0, boy 1 and girl 2, matching the order of the texts. The marks have no entry for
  // None, hence the step down by one: a boy gives mark 0, and None gives -1, which is no mark.
  const int index = static_cast<int>(CurSexType);
  ui_.Txt_Sex->SetText(LanguageManager::Instance().GetText(kTexts[index]));
  ui_.Txt_Sex->GetNode().SetAlpha(CurSexType == Sex_Type::None ? kUnchosenAlpha : 1);
  ShowOnly(ui_.arSexMarks, index - 1);
}

void Container_Panel_Login_SetNick::OnClick_Next() {
  // Copied now, so that the reply stores the name and age that were sent, even if the fields
  // change in between.
  const std::string nickname = ui_.inputNick->Value();
  const std::string age = ui_.inputAge->Value();
  const auto go_on = [this, nickname, age] {
    LoginUI->NickName = nickname;
    LoginUI->KidAge = age;
    LoginUI->KidSexType = CurSexType;
    LoginUI->ChangePage(LoginPage::Move_Map);
  };
  // The page moves on from the reply, not from the click. An empty age is sent as "1", while
  // LoginUI keeps the empty text.
  NetworkManager::Instance().Request_Player_Change_KidInfo(
      {.userIdx = AccountManager::Instance().UserID,
       .kidName = nickname,
       .kidAge = age.empty() ? "1" : age,
       .kidSex = CurSexType == Sex_Type::Boy ? "M" : "F"},
      {this, go_on});
}

}  // namespace lyrabee::Container
