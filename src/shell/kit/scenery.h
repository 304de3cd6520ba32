#pragma once

#include "engine/animation/motion.h"
#include "engine/animation/particles.h"
#include "engine/animation/puppet.h"
#include "engine/widgets/picture.h"

// The figures, effects and movements that all screens share.

namespace lyrabee::kit {

inline constexpr const char* kEverydayClips = "shell/kit/everyday";

/// 700 high, standing on the node's position and facing right.
Placed<Puppet> Panda(Node& parent, std::string name, std::string state = "Idle",
                     std::string clips = kEverydayClips);
Placed<Puppet> Child(Node& parent, std::string name, std::string state = "Idle",
                     std::string clips = kEverydayClips);

/// The patch of shade under whatever stands.
Placed<Picture> Shadow(Node& parent, float width);
/// Drifts across the sky and comes round again. `shape` is 1 or 2.
Placed<Picture> Cloud(Node& parent, int shape, Vec2 position, float scale);

/// Only the next thing to touch pulses.
inline constexpr Sway::Setup kPulse{.grow = 0.05, .seconds = 1.2};
constexpr Sway::Setup Bob(double phase = 0) { return {.offset = {0, 10}, .phase = phase}; }

/// A spray of stars for a right answer. It waits for `Burst`.
Placed<Particles> Sparkles(Node& parent, std::string name = "Sparkles");
/// Falls over the whole screen while it is shown.
Placed<Particles> Confetti(Node& parent, std::string name = "Confetti");

/// Grows a node from 70% through 105% to `scale`, also while the game is stopped.
Tween PopIn(Node& node, float scale = 1);

}  // namespace lyrabee::kit
