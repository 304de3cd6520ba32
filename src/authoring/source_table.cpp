/*
 * Reads TOML tables and gathers mistakes as faults with line numbers, so that one pass can report
 * many. The constructor parses the whole document; Table and Tables hand out views of nested
 * tables that report to the same Faults. The methods that read values go through State::Find,
 * which notes the key, and RejectUnreadKeys reports the keys not noted, so it belongs after the
 * last read. After a fault a read still returns something, often empty, and the caller decides
 * when to throw.
 */
#include "authoring/source_table.h"

#include <sstream>

#include <toml++/toml.h>

#include "base/text.h"

namespace lyrabee::authoring {
namespace {

int LineOf(const toml::node& node) { return std::max(static_cast<int>(node.source().begin.line), 1); }

/// A list's items; anything else counts as a list of one.
std::vector<const toml::node*> ItemsOf(const toml::node* node) {
  if (node == nullptr) return {};
  if (!node->is_array()) return {node};
  std::vector<const toml::node*> items;
  for (const toml::node& item : *node->as_array()) items.push_back(&item);
  return items;
}

}  // namespace

struct SourceTable::State {
  std::shared_ptr<const toml::table> table;  // keeps the whole document alive
  // Not owned: it must outlive the tables that report to it.
  Faults* faults;
  std::set<std::string> read;

  const toml::node* Find(const std::string& key) {
    read.insert(key);
    return table->get(key);
  }

  const toml::node* Require(const std::string& key) {
    const toml::node* node = Find(key);
    if (node == nullptr) faults->Add(LineOf(*table), "'{}' is missing", key);
    return node;
  }

  std::shared_ptr<State> Child(const toml::node& node, const std::string& key) const {
    // The pointer aims at the nested table but shares ownership of the root, so a child outlives
    // its parent. Its set of read keys starts empty, so each child needs its own call of
    // RejectUnreadKeys.
    if (node.is_table()) return std::make_shared<State>(State{{table, node.as_table()}, faults});
    faults->Add(LineOf(node), "'{}' must be a table", key);
    return nullptr;
  }
};

SourceTable::SourceTable(Faults& faults) {
  try {
    state_ = std::make_shared<State>(
        State{std::make_shared<toml::table>(toml::parse(ReadOrThrow(faults.File()))), &faults});
  } catch (const toml::parse_error& error) {
    faults.Add(static_cast<int>(error.source().begin.line), "{}", error.description());
    faults.ThrowIfAny();
  }
}

int SourceTable::Line() const { return LineOf(*state_->table); }

// Does not count as reading: a key that is only tested here is still reported by RejectUnreadKeys.
bool SourceTable::Has(const std::string& key) const { return state_->table->contains(key); }

std::vector<std::string> SourceTable::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : *state_->table) keys.emplace_back(key.str());
  return keys;
}

// toml++ keeps keys sorted, so their order in the file makes no difference.
std::string SourceTable::Canonical() const {
  std::ostringstream out;
  out << toml::json_formatter(*state_->table);
  return out.str();
}

Located SourceTable::Text(const std::string& key, const std::optional<std::string>& fallback) const {
  const toml::node* node = fallback ? state_->Find(key) : state_->Require(key);
  if (node == nullptr) return {fallback.value_or(""), Line()};
  if (node->is_integer()) return {std::to_string(node->value_or(0)), LineOf(*node)};
  // A value of another kind, such as true or 1.5, reads as empty and gets the same fault as a
  // blank text. A fallback does not prevent that, since it serves only for an absent key.
  Located found{text::Trim(node->value_or(std::string())), LineOf(*node)};
  if (found.text.empty()) state_->faults->Add(found.line, "'{}' must be a text", key);
  return found;
}

std::vector<Located> SourceTable::Texts(const std::string& key) const {
  std::vector<Located> texts;
  for (const toml::node* item : ItemsOf(state_->Require(key))) {
    if (!item->is_string()) state_->faults->Add(LineOf(*item), "'{}' must hold texts", key);
    const std::vector<std::string> lines = text::Split(item->value_or(std::string()), '\n');
    // Counted from the end, since TOML drops a line break that follows the opening quotes.
    int line = static_cast<int>(item->source().end.line - lines.size());
    for (const std::string& each : lines) {
      ++line;
      if (std::string trimmed = text::Trim(each); !trimmed.empty())
        texts.push_back({std::move(trimmed), line});
    }
  }
  return texts;
}

// A single value out of range leaves the list empty, so it yields the fallback along with its
// fault.
double SourceTable::Number(const std::string& key, double fallback, double least, double most) const {
  const std::vector<double> numbers = Numbers(key, least, most);
  if (numbers.size() > 1) state_->faults->Add(LineOf(*state_->Find(key)), "'{}' must be one number", key);
  return numbers.empty() ? fallback : numbers.front();
}

std::vector<double> SourceTable::Numbers(const std::string& key, double least, double most) const {
  std::vector<double> numbers;
  for (const toml::node* item : ItemsOf(state_->Find(key))) {
    const std::optional<double> number = item->value<double>();
    // NaN fails both comparisons and so becomes a fault too.
    if (number && *number >= least && *number <= most) {
      numbers.push_back(*number);
    } else {
      state_->faults->Add(LineOf(*item), "'{}' takes numbers from {} to {}", key, least, most);
    }
  }
  return numbers;
}

std::optional<SourceTable> SourceTable::Table(const std::string& key) const {
  const toml::node* node = state_->Require(key);
  auto child = node != nullptr ? state_->Child(*node, key) : nullptr;
  if (!child) return std::nullopt;
  return SourceTable(std::move(child));
}

std::vector<SourceTable> SourceTable::Tables(const std::string& key) const {
  std::vector<SourceTable> tables;
  for (const toml::node* item : ItemsOf(state_->Require(key))) {
    if (auto child = state_->Child(*item, key)) tables.push_back(SourceTable(std::move(child)));
  }
  return tables;
}

void SourceTable::RejectUnreadKeys() const {
  for (const auto& [key, value] : *state_->table) {
    if (!state_->read.contains(std::string(key.str()))) {
      state_->faults->Add(LineOf(value), "'{}' means nothing here", key.str());
    }
  }
}

std::vector<std::string> WordsOf(std::string_view sentence) {
  std::vector<std::string> words = text::Split(sentence, ' ');
  std::erase(words, "");
  return words;
}

// Later marks stay in the second part: a=b=c split at = gives a and b=c.
std::optional<std::pair<std::string, std::string>> SplitOnce(std::string_view whole, char mark) {
  const std::size_t at = whole.find(mark);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair{text::Trim(whole.substr(0, at)), text::Trim(whole.substr(at + 1))};
}

}  // namespace lyrabee::authoring
