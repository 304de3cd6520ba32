#pragma once

#include "activities/story_book/recorder.h"
#include "engine/placed.h"

namespace lyrabee::StoryBook {

/// "Recorder", hidden, with its feedback burst.
StoryBook_Record& AddRecorder(Node& page);

}  // namespace lyrabee::StoryBook
