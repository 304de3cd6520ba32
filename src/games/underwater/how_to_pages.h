#pragma once

#include "engine/node.h"

namespace lyrabee::UnderWater {

/// One page for each level.
std::vector<Template> GuidePages();
/// The same pages as idle hints.
std::vector<Template> HintPages();

}  // namespace lyrabee::UnderWater
