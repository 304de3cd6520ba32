#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "authoring/faults.h"

namespace lyrabee::authoring {

/// A text of a source file, with the line that a fault in it is blamed on.
struct Located {
  std::string text;
  int line = 0;
};

/// A table of a TOML source. A value that is missing or of the wrong kind becomes a fault and reads as empty.
class SourceTable {
 public:
  /// Reads the file that `faults` is about. Throws `SourceError` when it is not TOML at all.
  explicit SourceTable(Faults& faults);

  int Line() const;
  bool Has(const std::string& key) const;
  std::vector<std::string> Keys() const;
  /// The table written out again, without comments or layout: equal tables give equal texts.
  std::string Canonical() const;

  /// Without a fallback the key must be there. A whole number reads as its digits.
  Located Text(const std::string& key, const std::optional<std::string>& fallback = {}) const;
  /// The items of a list, or the lines of a multi-line text, trimmed and without the blank ones.
  std::vector<Located> Texts(const std::string& key) const;
  double Number(const std::string& key, double fallback, double least, double most) const;
  /// A list of numbers or a single one; empty when the key is absent.
  std::vector<double> Numbers(const std::string& key, double least, double most) const;
  std::optional<SourceTable> Table(const std::string& key) const;
  std::vector<SourceTable> Tables(const std::string& key) const;

  /// Reports the keys that nothing has asked for: they are misspelt, or mean nothing here.
  void RejectUnreadKeys() const;

 private:
  struct State;
  explicit SourceTable(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

/// The pieces between blanks.
std::vector<std::string> WordsOf(std::string_view sentence);

/// The trimmed texts before and after the first `mark`; nothing when there is none.
std::optional<std::pair<std::string, std::string>> SplitOnce(std::string_view whole, char mark);

}  // namespace lyrabee::authoring
