#pragma once

#include <map>
#include <set>
#include <string>

namespace lyrabee::test {

/// Contents by relative path.
using FileSet = std::map<std::string, std::string>;

/// A zip archive with the names exactly as given, however hostile. Those in `links` become symbolic links.
std::string MakeZip(const FileSet& entries, const std::set<std::string>& links = {});

}  // namespace lyrabee::test
