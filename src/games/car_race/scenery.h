#pragma once

#include "engine/animation/puppet.h"
#include "engine/widgets/picture.h"
#include "games/car_race/torch.h"

// What the car race's stages, endings and how-to pages are put together from.
namespace lyrabee::Racing {

inline constexpr int kRacingCars = 3;

/// The coast at sunset. Returns the road, which scrolls in the state "Move".
Placed<Animator> AddCoast(Node& parent);
void AddNightCoast(Node& parent);

/// `num` counts from 0.
Placed<Puppet> AddRacingCar(Node& parent, int num, std::string state = "Idle");
Placed<Puppet> AddPoliceCar(Node& parent, std::string state = "Idle");

Placed<Torch> AddTorch(Node& parent);
/// The hole of light, which takes the dark along when it is moved.
Node& LightOf(const Torch& torch);
/// Peeps out from behind a bubble that stands at its parent's origin.
Placed<Picture> AddPeepingThief(Node& parent);
/// A road sign with the label "Text".
Placed<Picture> AddWordSign(Node& parent);

Placed<Picture> AddBlankBoard(Node& parent, float width);
Placed<Picture> AddPlate(Node& parent, std::string name);

}  // namespace lyrabee::Racing
