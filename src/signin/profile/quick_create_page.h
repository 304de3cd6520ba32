#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "platform/audio_clip.h"
#include "shell/widgets/list_widgets.h"
#include "signin/profile/into_map_page.h"

namespace lyrabee::Container {

enum class CreateCharacter_Page { Choice, SetNick, IntoMap, End };

/// A shorter way to an avatar, which may stand in for the first page. The server never hears of that avatar,
/// so it is gone at the next start; that is why the profile scene does not place it.
class Container_Panel_Login_Add : public ProfilePage {
 public:
  struct Setup {
    /// By `CreateCharacter_Page`.
    std::vector<Ref<Node>> arPages;
    /// Its node has a `UIKeybordPosition`.
    Ref<TextInput> inputNick;
    Ref<Node> objNextButton;
    Ref<Node> widCharBtnGroup;
    /// Holds `arSelCharacter`, one for each button.
    Ref<Node> trSelChar;
    std::vector<Ref<Node>> arSelCharacter;
    Ref<Node> spLight;
    /// Bursts when it is shown.
    Ref<Node> ptcSelect;
    Vec2 trPos_SetNick_Char;
    Vec2 trPos_Nicbar_Start;
    Vec2 trPos_Nicbar_End;
    Ref<Container_Login_Drag> loginDrag;
    std::vector<AudioClip> arEffecSound;
  };
  explicit Container_Panel_Login_Add(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void ChangePage(CreateCharacter_Page page_type);
  void OnChoiceCharacter(int char_index);
  void OnChangedNickname(const std::string& value) const { ui_.objNextButton->SetActive(!value.empty()); }
  void OnBackButton() { ChangePage(CreateCharacter_Page::Choice); }
  void OnNextButton() { ChangePage(CreateCharacter_Page::IntoMap); }

 private:
  void OpenChoice();
  void OpenSetNick();
  void OpenIntoMap();
  void AllowTyping(bool allowed) const;
  Routine CoAction_Choice(Action<> onFinish);
  Routine CoAction_SetNick(Action<> onFinish);
  void OnFinish();

  Setup ui_;
  std::vector<Ref<Button>> arCharButtons;
  ProfileInfo SelectProfile;
  int Choice_index = 0;
};

}  // namespace lyrabee::Container
