#pragma once

#include <string_view>

namespace lyrabee::platform {

/// Whether the whole of a UTF-8 text matches a Perl-style pattern, in which `\w` and `\d` cover all scripts.
bool MatchesWhole(std::string_view pattern, std::string_view text);

}  // namespace lyrabee::platform
