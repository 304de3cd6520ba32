#pragma once

namespace lyrabee {

/// The product's version, such as "1.0.0".
const char* Version();

}  // namespace lyrabee
