/*
 * Fills a row of cards with the account's avatars and turns a tap on one into a login. The tap
 * passes through the card's callback to the page, which first asks the server to change the
 * avatar. The server's answer starts a short celebration, and only when that ends is the avatar
 * selected locally and the login continued.
 */
#include "signin/profile/select_page.h"

#include "core/account/account_manager.h"
#include "core/media/sound_manager.h"
#include "core/net/network_manager.h"
#include "shell/overlay/common_ui.h"
#include "signin/squash.h"

namespace lyrabee::Container {

void Container_Panel_Login_Character::InitCharacter(int index, const ProfileInfo& info,
                                                    SelectAction select_call) {
  PlayerIndex = index;
  Info = info;
  ui_.CustomPlayer->init(info, AccountManager::Instance().GetCharacterImg(index));
  ui_.txtNick->SetText(info.NickName);
  ui_.objCharacterInfo->SetActive(true);
  ui_.objAddButton->SetActive(false);
  SelectCallback = std::move(select_call);
}

void Container_Panel_Login_Character::InitAdd(Ref<Container_Panel_Login> login_ui) {
  LoginUI = std::move(login_ui);
  ui_.objCharacterInfo->SetActive(false);
  ui_.objAddButton->SetActive(true);
}

void Container_Panel_Login_Select::Show() {
  Init();
  ProfilePage::Show();
}

void Container_Panel_Login_Select::Init() {
  const std::vector<ProfileInfo>& avatars = AccountManager::Instance().AvatarList;
  for (int i = 0; const auto& card : ui_.arCharacter) {
    // Cards beyond the list become add buttons: with two avatars and three cards, the card at 2
    // offers a new one. Avatars beyond the cards are not shown.
    if (i < std::ssize(avatars)) {
      card->InitCharacter(i, avatars[i], {this, &Container_Panel_Login_Select::OnSelectCharacter});
    } else {
      card->InitAdd(LoginUI);
      card->SetActive(true);
    }
    ++i;
  }
  // The burst plays on being shown, so it has to be hidden again before the next choice.
  ui_.ptcSelect->SetActive(false);
}

void Container_Panel_Login_Select::OnSelectCharacter(int index, int avater_index) {
  const Action<> enter{this, [this, index] {
                         AccountManager::Instance().SelectPlayer(index);
                         LoginUI->OnLogin();
                       }};
  const auto celebrate = [this, index, enter] {
    Choice_index = index;
    StartRoutine(CoAction_Choice(enter));
  };
  // The server is given the avatar's id, while `index`, its place in the list, picks the card and
  // the local avatar.
  NetworkManager::Instance().Request_Player_Change_Avatar(
      {.userIdx = AccountManager::Instance().UserID, .avatarIdx = avater_index}, {this, celebrate});
}

Routine Container_Panel_Login_Select::CoAction_Choice(Action<> onFinish) {
  constexpr double kChoiceSeconds = 1.2;
  CommonUI::Instance().TouchLock(true);
  SoundManager::Instance().Play(ui_.acEffecSound);
  ShowOnly(ui_.arCharacter, Choice_index);
  const Container_Panel_Login_Character& card = *ui_.arCharacter[Choice_index];
  SquashChosen(card.GetNode());
  card.Cheer();
  ui_.ptcSelect->SetX(card.GetNode().X());
  ui_.ptcSelect->SetActive(true);
  co_await Seconds(kChoiceSeconds);
  CommonUI::Instance().TouchLock(false);
  onFinish();
}

}  // namespace lyrabee::Container
