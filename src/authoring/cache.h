#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lyrabee::authoring {

/// The path of a file in `folder` that holds what `make` makes of `sources`; `make` runs only when the
/// sources, or this program's own, are new. Processes that want the same file wait for one of them to make
/// it. A folder holds the versions of one thing, and those not asked for in a day are cleared out.
std::string Cached(const std::string& folder, std::string_view sources, std::string_view extension,
                   const std::function<std::string()>& make);

}  // namespace lyrabee::authoring
