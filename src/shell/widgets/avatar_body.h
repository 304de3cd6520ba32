#pragma once

#include "core/account/profile_info.h"
#include "engine/animation/puppet.h"
#include "engine/widgets/picture.h"

namespace lyrabee::Container {

/// Dresses the puppet on its node in an avatar's hair, face and clothes, or in its photo.
class Container_panel_Login_Custom_Change_Character : public Component {
 public:
  /// Leaves the puppet alone when no part has changed.
  void init(const ProfileInfo& profile, const platform::Image& sprite = {});

  /// It has the kit's everyday clips. Its arms do not bend: Idle, Greet, Wave, Happy, Cheer, Celebrate, Jump
  /// and Hover suit it.
  Puppet& Figure() const { return *GetNode().Get<Puppet>(); }

 protected:
  void OnAttach() override;

 private:
  Ref<Node> photo_frame_;
  Ref<Picture> photoSprite;
  // What is worn.
  int character_type_ = -1;
  int hairIndex = -1;
  int faceIndex = -1;
  int clothesIndex = -1;
};

/// A whole avatar, about 600 high, standing on its node's position.
class Container_Panel_Login_Custom_Player : public Component {
 public:
  /// `state` is the clip that each new body plays.
  explicit Container_Panel_Login_Custom_Player(std::string state = "Idle") : state_(std::move(state)) {}

  /// Replaces the body. Only a photo avatar shows `profile_img`.
  void init(const ProfileInfo& profile, const platform::Image& profile_img = {});

  // Null until the first `init`.
  Ref<Node> newObject;
  Ref<Container_panel_Login_Custom_Change_Character> changeScript;

 private:
  std::string state_;
};

}  // namespace lyrabee::Container
