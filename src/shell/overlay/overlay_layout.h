#pragma once

#include <vector>

#include "engine/node.h"
#include "platform/audio_clip.h"

namespace lyrabee::Container {

class CommonUI_Feedback;
class CommonUI_Result;

/// Builds the overlay's layers, and puts the facade on `overlay`.
void BuildOverlay(Node& overlay);

/// The honey curtain with the flying panda, which fills the screen on the way into an activity.
void BuildCover(Node& cover);

// The larger pieces have files of their own.
Placed<CommonUI_Feedback> AddFeedbackLayer(Node& overlay, const std::vector<AudioClip>& try_again_voices);
Placed<CommonUI_Result> AddResultPopup(Node& overlay, const std::vector<AudioClip>& try_again_voices);

}  // namespace lyrabee::Container
