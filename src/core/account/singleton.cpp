/*
 * Holds the parts of Singleton that need no template: moving a service's node under the root and
 * naming the node of one made on demand.
 */
#include "core/account/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/text.h"

namespace lyrabee {

void Service::OutliveScenes() {
  if (GetNode().Parent() != &App::Root()) GetNode().SetParent(App::Root());
}

Node& Service::AddNodeFor(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. If it returns null, the raw type name
  // serves instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = text::ReplaceAll(readable ? readable.get() : type.name(), "lyrabee::", "");
  return App::Root().Add(text::ReplaceAll(name, "::", "."));
}

}  // namespace lyrabee
