#pragma once

#include <string_view>

#include "engine/node.h"

namespace lyrabee {

/// Loops for as long as the scene stands, unless music is switched off in the settings.
void AddMusic(Node& scene, std::string_view sound);
/// Says what to do whenever `page` is shown, and falls silent with it.
void AddSpokenPrompt(Node& page, std::string_view sound);

}  // namespace lyrabee
