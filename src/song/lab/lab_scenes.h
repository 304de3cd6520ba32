#pragma once

#include "engine/node.h"

// Developers' labs for the pieces of the song performance. The debug launcher opens them.

namespace lyrabee {

/// The sticker camera, recording over a backing track, and the voice effects.
void BuildRecordingLab(Node& root);
/// The MP4 recorder alone, and the recording service.
void BuildRecorderLab(Node& root);

}  // namespace lyrabee
