#pragma once

#include "core/account/profile_info.h"
#include "engine/node.h"
#include "engine/widgets/picture.h"

namespace lyrabee::Container {

/// A drawn head, about 420 across, around its node's position.
class Container_Custum_Face : public Component {
 public:
  void Init(const ProfileInfo& info);
};

/// An avatar's head, drawn or photographed, made to fill a disc. It is empty until it is given an avatar.
class AvatarFace : public Component {
 public:
  /// The disc inside "shell/scenes/portrait-ring".
  static constexpr float kPortrait = 142;

  explicit AvatarFace(float diameter = kPortrait) : diameter_(diameter) {}

 protected:
  void OnAttach() override;

  /// Shows nothing for null. A photo avatar's picture is left empty.
  void ShowType(const ProfileInfo* info);

  Ref<Picture> spPicture;

 private:
  float diameter_;
  Ref<Container_Custum_Face> drawn_;
  Ref<Node> photo_;
};

/// The head of the account's current avatar.
class Container_Character_Face : public AvatarFace {
 public:
  using AvatarFace::AvatarFace;

  void Init();
};

/// The head of any avatar. A photo is downloaded into the cache.
class Container_Avater_Face : public AvatarFace {
 public:
  using AvatarFace::AvatarFace;

  void Init(const ProfileInfo& info);

 private:
  /// Tells the download for the avatar on show from those for earlier ones.
  int init_count_ = 0;
};

}  // namespace lyrabee::Container
