#include "base/version.h"

namespace lyrabee {

const char* Version() { return LYRABEE_VERSION; }

}  // namespace lyrabee
