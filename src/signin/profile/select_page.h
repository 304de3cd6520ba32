#pragma once

#include "engine/widgets/label.h"
#include "platform/audio_clip.h"
#include "shell/widgets/avatar_body.h"
#include "signin/profile/profile_pages.h"

namespace lyrabee::Container {

/// One card: an avatar to choose, or room for another.
class Container_Panel_Login_Character : public Component {
 public:
  /// Takes the avatar's place in the account's list, and its id.
  using SelectAction = Action<int, int>;
  struct Setup {
    Ref<Container_Panel_Login_Custom_Player> CustomPlayer;
    Ref<Node> objCharacterInfo;
    Ref<Node> objAddButton;
    Ref<Label> txtNick;
  };
  explicit Container_Panel_Login_Character(Setup setup) : ui_(std::move(setup)) {}

  void InitCharacter(int index, const ProfileInfo& info, SelectAction select_call);
  void InitAdd(Ref<Container_Panel_Login> login_ui);
  void Cheer() const { ui_.CustomPlayer->changeScript->Figure().Play("Cheer"); }
  void OnClick_Select() const { SelectCallback(PlayerIndex, Info.Avatar_ID); }
  void OnClick_Add() const { LoginUI->OnAddCharacter(); }

 private:
  Setup ui_;
  int PlayerIndex = 0;
  ProfileInfo Info;
  SelectAction SelectCallback;
  Ref<Container_Panel_Login> LoginUI;
};

/// Asks who is playing.
class Container_Panel_Login_Select : public ProfilePage {
 public:
  struct Setup {
    std::vector<Ref<Container_Panel_Login_Character>> arCharacter;
    AudioClip acEffecSound;
    /// Bursts when it is shown.
    Ref<Node> ptcSelect;
  };
  explicit Container_Panel_Login_Select(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  void Show() override;
  void OnSelectCharacter(int index, int avater_index);

 private:
  Routine CoAction_Choice(Action<> onFinish);

  Setup ui_;
  int Choice_index = 0;
};

}  // namespace lyrabee::Container
