#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"

namespace lyrabee::ListenAndChoose {

/// The full name of one of this activity's drawings or sounds.
std::string Own(std::string_view name);

// Each builds a game into a hidden node. What can be picked is named "Choice1", "Choice2" and so on.
void BuildStep01(Node& game);
void BuildStep02(Node& game, int variant);
void BuildStep03(Node& game, int variant);

}  // namespace lyrabee::ListenAndChoose
