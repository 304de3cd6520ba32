#pragma once

#include <string>

namespace lyrabee::Container {

/// Shows a short message near the bottom of the screen, over everything else and in place of the one before.
/// It takes no presses, and goes by itself even while the game time stands still.
void ShowToastMessage(const std::string& message);

}  // namespace lyrabee::Container
