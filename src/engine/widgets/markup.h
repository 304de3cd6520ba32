#pragma once

#include <string_view>
#include <vector>

#include "platform/text_layout.h"

namespace lyrabee {

/// Cuts a text at its colour marks, which come in two forms that nest: "[EE4450]c[-]at" and
/// "<color=#EE4450>c</color>at". Whatever is not a well-formed mark stays text.
std::vector<platform::TextSpan> ParseMarkup(std::string_view text);

}  // namespace lyrabee
