#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace lyrabee::platform {

/// A small key-value store. Every change is on the disk when its call returns; one that cannot be written is
/// logged, holds for this run, and goes out with the next change.
///
/// A spare copy lies beside the file and is read when the file is damaged.
class Preferences {
 public:
  /// Reads "preferences.json" in `folder`.
  explicit Preferences(const std::string& folder);

  bool HasKey(std::string_view key) const { return values_.Has(key); }
  /// The fallback when the key is absent or holds the other type.
  int GetInt(std::string_view key, int fallback = 0) const { return values_[key].AsInt(fallback); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  void Store();

  std::string path_;
  Json values_;
  Json stored_;  ///< What the file is known to hold.
};

}  // namespace lyrabee::platform
