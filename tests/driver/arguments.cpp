/*
 * Takes a command line apart from the left. What is still unread stays in rest_, and each reader
 * cuts off what it took, so the order of the calls is the order of the words.
 */
#include "driver/arguments.h"

#include <utility>

#include "base/text.h"
#include "driver/driver.h"

namespace lyrabee::driver {
namespace {

constexpr double kLongestWait = 1e6;

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(text::Trim(line)) {}

void Arguments::End() const {
  if (!Empty()) throw Failure("unexpected " + rest_);
}

std::string Arguments::Word() {
  if (Empty()) throw Failure("an argument is missing");
  const bool quoted = rest_.front() == '"';
  std::string word;
  std::size_t at = quoted ? 1 : 0;
  for (; at < rest_.size() && rest_[at] != (quoted ? '"' : ' '); ++at) {
    const bool escaped = rest_[at] == '\\' && at + 1 < rest_.size();
    if (escaped) ++at;
    word += escaped && rest_[at] == 'n' ? '\n' : rest_[at];
  }
  if (quoted && at == rest_.size()) throw Failure("a quote is not closed");
  rest_ = text::Trim(std::string_view(rest_).substr(quoted ? at + 1 : at));
  return word;
}

bool Arguments::Skip(std::string_view word) {
  // Compares the raw text, quotes included, so "gone" in quotes is not taken for the keyword.
  if (rest_.substr(0, rest_.find(' ')) != word) return false;
  Word();
  return true;
}

std::string Arguments::Rest() {
  if (Empty()) throw Failure("an argument is missing");
  if (rest_.size() > 1 && rest_.front() == '"' && rest_.back() == '"') {
    // A copy tries the quotes first, and they come off only if they enclose the whole line: "a b"
    // gives a b, but "a" "b" stays as it is.
    Arguments quoted = *this;
    const std::string word = quoted.Word();
    if (quoted.Empty()) rest_ = word;
  }
  return std::exchange(rest_, {});
}

double Arguments::Number() {
  const std::string word = Word();
  const std::optional<double> number = text::ParseNumber(word);
  if (!number) throw Failure(word + " is not a number");
  return *number;
}

int Arguments::Integer() {
  const std::string word = Word();
  const std::optional<int> number = text::ParseInt(word);
  if (!number) throw Failure(word + " is not a whole number");
  return *number;
}

double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0 || seconds > kLongestWait) throw Failure("that is not a time to wait");
  return seconds;
}

Target Arguments::TakeTarget() {
  if (rest_.starts_with('"')) return Target::Text(Word());
  const std::string word = Word();
  if (word.starts_with('@')) return Target::Picture(word.substr(1));
  const std::vector<std::string> pair = text::Split(word, ',');
  const std::optional<double> x = text::ParseNumber(pair.front());
  const std::optional<double> y = text::ParseNumber(pair.back());
  // Two numbers make a point, as in 120,45.5. Anything else, such as 120 or 1,2,3, is the end of a
  // path.
  return pair.size() == 2 && x && y ? Target(Vec2{*x, *y}) : Target(word);
}

}  // namespace lyrabee::driver
