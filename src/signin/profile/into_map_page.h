#pragma once

#include <optional>

#include "engine/widgets/drag_item.h"
#include "engine/widgets/label.h"
#include "shell/widgets/avatar_body.h"
#include "signin/profile/profile_pages.h"

namespace lyrabee::Container {

/// The new avatar, to be dragged onto the map.
class Container_Login_Drag : public DragItem {
 public:
  struct Setup {
    Ref<Label> txtName;
    /// Its parent is squashed when the avatar lands.
    Ref<Node> trMap;
    Ref<Node> objHand;
    Ref<Container_Panel_Login_Custom_Player> CustomPlayer;
  };
  explicit Container_Login_Drag(Setup setup) : ui_(std::move(setup)) {}

  /// Puts the avatar back where it first stood. `onFinish` runs when it has vanished into the map.
  void Init(const ProfileInfo& profile_info, const std::string& nickname, Action<> onFinish,
            const platform::Image& profile = {});

  /// At the moment of a drop that counts.
  Action<> on_dropped;

 protected:
  void OnDragStart() override;
  void OnDragEnd() override;

 private:
  void Land();
  void Play(std::string_view state) const { ui_.CustomPlayer->changeScript->Figure().Play(state); }

  Setup ui_;
  std::optional<Vec2> oriPos;
  /// It stays on after a drop that counts, so that no further drag starts.
  bool IsDraging = false;
  Action<> OnFinish;
};

/// The last page: the drop stores the avatar, and opens the main scene.
class Container_Panel_Login_IntoMap : public ProfilePage {
 public:
  explicit Container_Panel_Login_IntoMap(Ref<Container_Login_Drag> drag) : loginDrag(std::move(drag)) {}

  void Show() override;

 private:
  void OnFinish();
  void SaveProfile_Image();
  void MakeAvater();
  void MakeAvatar_Success(int avatar_idx);
  /// Returns to the name, from where the child can try again.
  void MakeAvatar_Fail() { LoginUI->ChangePage(LoginPage::SetNick); }

  Ref<Container_Login_Drag> loginDrag;
};

}  // namespace lyrabee::Container
