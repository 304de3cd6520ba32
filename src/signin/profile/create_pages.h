#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "platform/audio_clip.h"
#include "shell/widgets/avatar_body.h"
#include "shell/widgets/avatar_parts.h"
#include "signin/profile/profile_pages.h"

// Making an avatar: its kind, its looks, its name.

namespace lyrabee::Container {

/// Offers a drawn avatar, a picture from the album, and the camera.
class Container_Panel_Login_Create : public ProfilePage {
 public:
  struct Setup {
    Ref<Node> Obj_ARGuide;
  };
  explicit Container_Panel_Login_Create(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void OnClick_Custom() { LoginUI->ChangePage(LoginPage::Custom); }
  void OnClick_Album();
  void Open_Album();
  /// Goes on to crop the picture. An empty path, or a file that is no picture, changes nothing.
  void LoadAlbumImage(const std::string& path);
  void OnClick_AR();
  void OnClick_ARGuide() { LoginUI->ChangePage(LoginPage::ARCam); }

 private:
  Setup ui_;
};

/// First child or panda, then its hair, face and clothes.
class Container_Panel_Login_Custom : public ProfilePage {
 public:
  static constexpr int kTypeCount = 2;
  static constexpr int kRowCount = 3;
  /// The highest id in a row.
  static constexpr int itemMaxCount = kAvatarVariants - 1;

  /// All that is shown for one type.
  struct TypeRoot {
    Ref<Node> root;
    Ref<Container_Panel_Login_Custom_Player> preview;
    /// By `AvatarPart`, then by id.
    std::array<std::array<Ref<Node>, itemMaxCount + 1>, kRowCount> check_marks;
    /// Lets the items show how they would look on the avatar as it is now.
    Action<const ProfileInfo&> redraw_items;
  };
  struct Setup {
    Ref<Node> objSelectType;
    Ref<Node> objSelectCustom;
    Ref<Node> objLight;
    std::array<Ref<Node>, kTypeCount> arCharacter;
    AudioClip acSelectSound;
    AudioClip acItemSound;
  };
  explicit Container_Panel_Login_Custom(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  void Show() override;
  /// 1 is the child, 2 the panda.
  void fn_clickCharacter(int type);
  void selectItem(AvatarPart row, int id);
  void nextButton() { LoginUI->ChangePage(LoginPage::SetNick); }

  std::array<TypeRoot, kTypeCount> arTypeRoots;

 private:
  Routine CoAction_Choice(int index, Action<> onFinish);
  void ShowItems(int index);
  /// Marks the three items that are worn.
  void setItemCheck() const;
  const TypeRoot& curType() const { return arTypeRoots[LoginUI->CurProfile.CharacterType]; }

  Setup ui_;
};

/// Takes the avatar's name, and tells the server the child's age and sex.
class Container_Panel_Login_SetNick : public ProfilePage {
 public:
  struct Setup {
    Ref<Container_Panel_Login_Custom_Player> CustomPlayer;
    Ref<TextInput> inputNick;
    Ref<TextInput> inputAge;
    Ref<Label> Txt_Sex;
    Ref<Node> objNextButton;
    /// On the buttons for boy and girl.
    std::array<Ref<Node>, 2> arSexMarks;
  };
  explicit Container_Panel_Login_SetNick(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void OnClick_Boy() { ChooseSex(Sex_Type::Boy); }
  void OnClick_Gril() { ChooseSex(Sex_Type::Girl); }
  void OnChangedValue() { CheckDone(); }
  void OnClick_Next();

 private:
  void InitValue();
  void CheckDone() const;
  void ChooseSex(Sex_Type sex);
  void UpdateSexText() const;

  Setup ui_;
  Sex_Type CurSexType = Sex_Type::None;
};

}  // namespace lyrabee::Container
