#pragma once

#include <string>

#include "engine/placed.h"
#include "engine/widgets/label.h"

// How the story's screens show a line, and for how long.

namespace lyrabee {
namespace Container {
struct StoryScript;
}
namespace platform {
class AudioClip;
}

/// The line as label markup: the lesson's words in yellow, the rest in white.
std::string HighlightedLine(const Container::StoryScript& line);

/// The length of a line's voice. A line without one is given the time to read it.
float LineSeconds(const platform::AudioClip& voice);

/// A line of text, "Caption/Line", on a dark ground that shows only while there is something to read.
Placed<Label> AddCaption(Node& parent, Rect box, float text_size);

}  // namespace lyrabee
