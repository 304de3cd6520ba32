/*
 * Turns off OpenAL's lines by an environment variable and ALSA's by an error handler that does
 * nothing.
 */
#include "platform/openal_log.h"

#include <cstdlib>

#include "platform/late_library.h"

namespace lyrabee::platform {
namespace {

constexpr const char* kLogLevel = "ALSOFT_LOGLEVEL";

using AlsaErrorHandler = void(const char* file, int line, const char* function, int error, const char* format,
                              ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceOpenAl() {
  // A variable that is set but empty also counts as set, and then ALSA keeps its lines too.
  if (std::getenv(kLogLevel) != nullptr) return;
  setenv(kLogLevel, "0", 0);
  if (const LateLibrary alsa{"libasound", 2}) {
    alsa.Find<int(AlsaErrorHandler*)>("snd_lib_error_set_handler")(IgnoreAlsaError);
  }
}

}  // namespace lyrabee::platform
