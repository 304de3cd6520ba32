#pragma once

#include <string_view>

#include "base/json.h"
#include "driver/driver.h"

namespace lyrabee::driver {

/// Carries out one line of lyrabee-drive's protocol (see README.md) and returns its answer.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace lyrabee::driver
