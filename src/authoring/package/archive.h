#pragma once

#include <map>
#include <mutex>
#include <string>

namespace lyrabee::authoring {

/// The files of a package, which jobs on several threads hand in as they finish them.
class Archive {
 public:
  void Add(const std::string& name, std::string content);

  /// A zip with the entries in name order and one fixed date, so that it depends on their content alone.
  std::string Zip() const;

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> entries_;
};

}  // namespace lyrabee::authoring
