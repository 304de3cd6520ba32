#pragma once

#include <string>
#include <vector>

namespace lyrabee::authoring {

/// What shows from `start` seconds until the next cue; empty texts blank the screen.
struct Cue {
  double start = 0;
  std::string english;
  std::string korean;
};

/// A SAMI file in the narrow form that the app reads: a line and a Sync tag for each text, no closing tags.
std::string SamiFile(const std::vector<Cue>& cues);

}  // namespace lyrabee::authoring
