#pragma once

#include <string>
#include <vector>

#include "base/json.h"

/// The interface texts as they are written: a texts.toml in each folder of assets/.
namespace lyrabee::texts {

struct Row {
  std::string key;
  std::string english;
  std::string korean;
  std::string place;  ///< "file:line"
};

struct Table {
  std::vector<Row> rows;
  /// Each begins with the file and the line that it is about.
  std::vector<std::string> faults;
};

/// Reads every texts.toml below `assets_folder`. Of two rows with one key, the first is kept.
Table ReadTable(const std::string& assets_folder);

/// A fault for each `"..."_key` in the sources below `source_folder` that the table lacks.
std::vector<std::string> FindAbsentKeys(const Table& table, const std::string& source_folder);

/// The rows as the app reads them.
Json ToJson(const Table& table);

}  // namespace lyrabee::texts
