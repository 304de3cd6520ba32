#pragma once

#include <optional>
#include <string>
#include <vector>

#include "authoring/source_table.h"
#include "base/geometry.h"

namespace lyrabee::authoring {

class Art;

/// Where feet stand in every backdrop, in design pixels from the top.
constexpr float kGroundLine = 860;

/// How a prop moves in the video.
enum class Motion { kStill, kSway, kHop, kFloat, kShake, kSpin };

/// A member of the cast or a prop, as it is put on a page.
struct Figure {
  std::string name;
  Vec2 place;                ///< of the middle of its bottom
  std::optional<Vec2> from;  ///< where it starts in the video
  float size = 1;            ///< beside its ordinary size
  float turn = 0;            ///< degrees clockwise
  bool mirrored = false;
  bool late = false;  ///< appears with the page's last line
  std::string pose = "stand";
  Motion motion = Motion::kStill;
  std::string carried;
  std::string worn;
};

/// What a page shows.
struct Staging {
  int line = 0;
  std::string backdrop;
  std::vector<Figure> figures;  ///< from back to front
};

/// Reads "garden: meg point 30, ant small hop 70".
Staging ReadStaging(const Located& source, const Art& art, Faults& faults);

}  // namespace lyrabee::authoring
