/*
 * Joins the machine's resource folder, a slash, the name and the extension, which brings its own
 * dot.
 */
#include "core/content/resources.h"

#include <fmt/core.h>

#include "engine/app.h"
#include "platform/machine.h"

namespace lyrabee::Container {

std::string ResourcePath(std::string_view name, std::string_view extension) {
  return fmt::format("{}/{}{}", App::Machine().folders.resources, name, extension);
}

}  // namespace lyrabee::Container
