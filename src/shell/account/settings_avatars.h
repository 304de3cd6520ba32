#pragma once

#include "engine/widgets/text_input.h"
#include "shell/account/settings.h"
#include "shell/widgets/avatar_body.h"

namespace lyrabee::Container {

class Container_Setting_Character;

/// One slot: an avatar to choose, rename or delete, or else the offer to make one. Each change goes to the
/// server first.
class Container_Setting_CharItem : public Component {
 public:
  struct Setup {
    Ref<Container_Panel_Login_Custom_Player> CustomPlayer;
    Ref<Node> objCharacterInfo;
    Ref<Node> objAddButton;
    /// Takes presses only while the name is being edited.
    Ref<TextInput> inputNick;
    Ref<Label> txtPlaceholder;
    Ref<Node> objPen;
    Ref<Node> objCheck;
  };

  explicit Container_Setting_CharItem(Setup setup) : ui_(std::move(setup)) {}

  void InitCharacter(Container_Setting_Character& page, int index, const ProfileInfo& info);
  void InitAdd();

  void OnClick_ChangeNick();
  void OnClick_CheckChangeNick();
  void OnClick_Delete();
  void OnClick_Add();
  void OnClick_Select();

 private:
  static constexpr int kNoAvatar = -1;

  ProfileInfo& Profile() const;
  void SetEditing(bool editing);
  void OnDeleteAnswer(PopupResult result);
  static void MoveCreateCharacter();
  /// `avater_index` is the id of the avatar that the server goes on with.
  void Avatar_Delete_Success(int avater_index);
  void Avatar_Rename_Success();
  void Avatar_Rename_Fail();

  Setup ui_;
  int Avatar_ID = kNoAvatar;
  /// In the account's list.
  int PlayerIndex = 0;
  Ref<Container_Setting_Character> SetCharUI;
};

/// The account's avatars, with the selected one in a highlight.
class Container_Setting_Character : public Container_Setting_Page {
 public:
  static constexpr int MAX_CHARACTER = 3;

  struct Setup {
    /// A sibling of the slots. The selected one becomes its child, and so bounces with it.
    Ref<Node> SelectCharacter;
    std::array<Ref<Container_Setting_CharItem>, MAX_CHARACTER> arCharacters;
    AudioClip acSelectSound;
  };

  explicit Container_Setting_Character(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void RefreshItems();
  void OnChangeCharacter(int index);

 private:
  Setup ui_;
};

}  // namespace lyrabee::Container
