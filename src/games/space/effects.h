#pragma once

#include <vector>

#include "engine/node.h"
#include "platform/audio_clip.h"

// The effects that several scenes of the space game fire: laser pairs, groups of explosions, the red flash
// of a hit on the player's screen.
namespace lyrabee::SpaceInvaders {

/// One beam. Shown, it flashes and fades by itself.
class Laser : public Component {
 protected:
  void OnEnable() override;
};

/// A pair of guns.
class LaserController : public Component {
 public:
  struct Setup {
    AudioClip _soundLaser;
    Ref<Node> _leftLaser;
    Ref<Node> _rightLaser;
  };
  explicit LaserController(Setup setup) : ui_(std::move(setup)) {}

  /// A pair that still shows sounds again, but does not flash again.
  void Fire() const;

 private:
  Setup ui_;
};

/// One blast, at its own random moment and size.
class Explosion : public Component {
 public:
  void PlayExplosion();

 protected:
  void OnEnable() override;
};

class ExplosionManager : public Component {
 public:
  struct Setup {
    AudioClip _soundExplosion;
    std::vector<Ref<Node>> _explosionList;
  };
  explicit ExplosionManager(Setup setup) : ui_(std::move(setup)) {}

  void Explosion() const;

 private:
  Setup ui_;
};

class RedScreen : public Component {
 public:
  struct Setup {
    Ref<Node> _redScreen;
  };
  explicit RedScreen(Setup setup) : ui_(std::move(setup)) {}

  void ViewRedScreen(float time);

 protected:
  void OnEnable() override { ui_._redScreen->SetActive(false); }

 private:
  Setup ui_;
};

/// Two beams from `from` and its mirror image, meeting at `to`: the guns of a ship or of the cockpit.
LaserController& AddLaserPair(Node& parent, std::string name, Vec2 from, Vec2 to);
/// A few blasts around the node's origin.
ExplosionManager& AddExplosions(Node& parent, std::string name, float spread);
RedScreen& AddRedScreen(Node& parent);

}  // namespace lyrabee::SpaceInvaders
