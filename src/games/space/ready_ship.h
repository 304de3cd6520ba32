#pragma once

#include "engine/node.h"

namespace lyrabee {
class Picture;
}

namespace lyrabee::SpaceInvaders {

/// A ship of the guide, which floats in carrying a picture of the lesson. Ships shown together show
/// different words: they share three, and each takes one away.
class ReadyShip : public Component {
 public:
  struct Setup {
    Ref<Picture> _sprite;
    /// What floats.
    Ref<Node> body;
  };
  explicit ReadyShip(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnAttach() override { _defaultPosition = GetNode().Position(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TweenEnabled() const;
  void TweenDisabled() const;

  Setup ui_;
  Vec2 _defaultPosition;
};

}  // namespace lyrabee::SpaceInvaders
