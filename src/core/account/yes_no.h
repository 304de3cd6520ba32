#pragma once

#include "base/json.h"

namespace lyrabee::Container {

/// Reads a flag of the server's, one whose key ends in "Yn". No is false, "false" in any letter case, an
/// empty text and a missing value. Anything else is yes, even the number 0.
bool ReadYesNo(const Json& flag);

}  // namespace lyrabee::Container
