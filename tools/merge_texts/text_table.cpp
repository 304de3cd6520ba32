/*
 * Gathers the rows of every texts.toml into one table, finds the keys that sources use without a
 * row, and turns the table into JSON. Problems with the texts do not stop the reading: they are
 * collected as messages in the table, and the caller decides what they mean. ReadTable comes
 * first, as the other two work on its result.
 */
#include "merge_texts/text_table.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "base/files.h"
#include "base/text.h"

namespace lyrabee::texts {
namespace {

constexpr std::string_view kKeySuffix = "\"_key";

// Lists a folder's own files first, then those of each inner folder by recursion.
std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> paths = files::ListFiles(folder);
  for (const std::string& inner : files::ListFolders(folder)) {
    std::ranges::move(FilesBelow(inner), std::back_inserter(paths));
  }
  return paths;
}

// The pointer leads into table.rows, so it holds only until a row is added. Null means that the
// key is absent.
const Row* Find(const Table& table, std::string_view key) {
  const auto found = std::ranges::find(table.rows, key, &Row::key);
  return found == table.rows.end() ? nullptr : &*found;
}

/// The digits of the "{0}", "{1}"... that a text holds.
std::set<int> Placeholders(std::string_view wording) {
  std::set<int> digits;
  // The doubled braces are literal ones, so digit 0 searches for "{0}". Numbers of two digits are
  // not looked for.
  for (int digit = 0; digit <= 9; ++digit) {
    if (text::Contains(wording, fmt::format("{{{}}}", digit))) digits.insert(digit);
  }
  return digits;
}

// Apart from a repeated key, a row with faults is still added, and it can have several at once.
void Add(Table& table, Row row) {
  const auto fault = [&](std::string_view what) {
    table.faults.push_back(fmt::format("{}: \"{}\" {}", row.place, row.key, what));
  };
  // Leaves before the other checks, so a repeated row gives this one fault and is dropped.
  if (const Row* first = Find(table, row.key)) return fault("is already at " + first->place);

  if (text::Trim(row.english).empty()) fault("has no English text");
  if (text::Trim(row.korean).empty()) fault("has no Korean text");
  if (text::HasHangul(row.english)) fault("has Korean in its English text");
  if (Placeholders(row.english) != Placeholders(row.korean)) fault("has other placeholders in Korean");
  // Stays last, because `fault` reads the row by reference and the move empties it.
  table.rows.push_back(std::move(row));
}

// The whole file is parsed before the first row is added, so a syntax error gives one fault and no
// rows from that file.
void ReadFile(Table& table, const std::string& path) {
  try {
    for (const auto& [key, node] : toml::parse_file(path)) {
      // The view makes a missing language, or an entry that is not a table, read as empty text,
      // which Add then reports.
      const toml::node_view entry(node);
      Add(table, {.key = std::string(key.str()),
                  .english = entry["en"].value_or(""),
                  .korean = entry["ko"].value_or(""),
                  .place = fmt::format("{}:{}", path, key.source().begin.line)});
    }
  } catch (const toml::parse_error& error) {
    table.faults.push_back(fmt::format("{}:{}: {}", path, error.source().begin.line, error.description()));
  }
}

// Finds keys by plain text search, so those in comments count too. The results are views into
// `line` and must not outlive it.
std::vector<std::string_view> KeysIn(std::string_view line) {
  std::vector<std::string_view> keys;
  // Starting at 1 keeps end - 1 from wrapping below zero. In `Show("lost"_key)` the suffix is
  // found at 10 and the opening quote at 5, so the key is the 4 characters from 6.
  for (auto end = line.find(kKeySuffix, 1); end != line.npos; end = line.find(kKeySuffix, end + 1)) {
    const auto begin = line.rfind('"', end - 1) + 1;
    keys.push_back(line.substr(begin, end - begin));
  }
  // The suffix's own definition reads like an empty key.
  std::erase(keys, "");
  return keys;
}

}  // namespace

Table ReadTable(const std::string& assets_folder) {
  Table table;
  for (const std::string& path : FilesBelow(assets_folder)) {
    if (files::Name(path) == "texts.toml") ReadFile(table, path);
  }
  return table;
}

// Reports each use, so a key absent from the table and used twice gives two faults. A source that
// cannot be read counts as empty.
std::vector<std::string> FindAbsentKeys(const Table& table, const std::string& source_folder) {
  std::vector<std::string> faults;
  for (const std::string& path : FilesBelow(source_folder)) {
    if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
    int number = 0;
    for (const std::string& line : text::Split(files::Read(path).value_or(""), '\n')) {
      ++number;
      for (const std::string_view key : KeysIn(line)) {
        if (!Find(table, key)) faults.push_back(fmt::format("{}:{}: \"{}\" has no text", path, number, key));
      }
    }
  }
  return faults;
}

// Keeps the order of the rows and leaves out their places and the faults.
Json ToJson(const Table& table) {
  Json rows = Json::Array();
  for (const Row& row : table.rows) {
    rows.Push(Json::Object({{"Key", row.key}, {"Eng", row.english}, {"Kor", row.korean}}));
  }
  return rows;
}

}  // namespace lyrabee::texts
