#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/stage_template/my_panel_object.h"

// The pieces of scene that all stages of the template have in common.
namespace lyrabee {

class Picture;
class Puppet;

/// Builds one stage into its root: scenery, then `AddStageParts`, then the two panels and the controller.
using StageBuilder = void (*)(Node& stage, const StageId& id);

/// Builds a whole game: the roots "Stage1" to "Stage3", the fade, and the switcher.
void BuildStages(Node& scene, ActCode game,
                 const std::array<StageBuilder, GLOBAL::GAME_STAGE_COUNT>& builders);

struct StageLook {
  /// The stage's bank, as `Sound` names them. The panels play each by the last part of its name.
  std::vector<std::string> sounds;
  /// One how-to page (how_to.h), or two for a guide that takes two taps.
  std::vector<Template> guide;
  /// The page of the idle hint; the guide's first when left out.
  Template hint;
  bool has_sound_button = true;
  /// For praise and "try again", where the middle of the screen would hide the answer; smaller where the free
  /// room is narrow.
  Vec2 feedback_place;
  float feedback_scale = 1;
};

/// Adds, over what the stage has so far: sound button, touch blocker, start sign, guide and title.
StageParts AddStageParts(Node& stage, const StageId& id, const StageLook& look);

/// The sign whose state "Start" counts down; hidden at first.
Placed<Puppet> AddStartSign(Node& stage);

/// The alarm clock and its trough, between Home and the hearts. Returns the part that empties.
Placed<Picture> AddTimeGauge(Node& stage);

/// A black screen for fades, clear at first. It takes no presses.
Placed<Node> AddBlackout(Node& parent, std::string name);

}  // namespace lyrabee
