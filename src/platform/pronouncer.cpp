/*
 * Turns a line into phones, word by word. `Words` strips the markup, lowers the case and spells
 * out numbers; `LookUp` then searches the dictionary's text for each word, and `GuessFromSpelling`
 * asks flite about those it lacks. `WithoutR` derives the further ways from what either gave. The
 * dictionary is one string that is only read after construction, while the calls to flite take
 * turns behind a lock.
 */
#include "platform/pronouncer.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "base/files.h"
#include "base/text.h"

extern "C" {
#include <flite/flite.h>
cst_lexicon* cmu_lex_init();
}

namespace lyrabee::platform {
namespace {

constexpr std::size_t kLongestWord = 30;
constexpr std::array kNumberNames = {"zero",     "one",      "two",      "three",   "four",    "five",
                                     "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                                     "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                     "eighteen", "nineteen", "twenty"};

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Highlights may sit inside a word ("$c$at", "[b]c[-]at"), so they go without leaving a gap.
std::string WithoutMarkup(std::string_view line) {
  std::string plain;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::size_t tag_end = line[i] == '['   ? line.find(']', i)
                                : line[i] == '<' ? line.find('>', i)
                                                 : line.npos;
    // A bracket that is never closed is no tag and stays in the text.
    if (tag_end != line.npos) {
      i = tag_end;
    } else if (line[i] != '$') {
      plain += line[i];
    }
  }
  return plain;
}

// Numbers up to 20 become one word, others are read digit by digit: "12" gives "twelve", "21"
// gives "two", "one".
void AppendNumber(const std::string& digits, std::vector<std::string>& words) {
  if (const auto number = text::ParseInt(digits); number && *number < std::ssize(kNumberNames)) {
    words.emplace_back(kNumberNames.at(static_cast<std::size_t>(*number)));
    return;
  }
  for (const char digit : digits) words.emplace_back(kNumberNames.at(static_cast<std::size_t>(digit - '0')));
}

std::vector<std::string> Words(std::string_view line) {
  // The curly apostrophe is no ASCII letter or quote: left as it is, it would split "don’t" into
  // "don" and "t".
  const std::string plain = text::ToLower(text::ReplaceAll(WithoutMarkup(line), "’", "'"));
  std::vector<std::string> words;
  // The inner loops need no check for the end: there `plain[i]` reads as a null character, neither
  // letter nor digit. An apostrophe counts only before a letter, so "don't" is one word and
  // "dogs'" gives "dogs".
  for (std::size_t i = 0; i < plain.size();) {
    const std::size_t start = i;
    if (IsDigit(plain[i])) {
      while (IsDigit(plain[i])) ++i;
      AppendNumber(plain.substr(start, i - start), words);
    } else if (IsLetter(plain[i])) {
      while (IsLetter(plain[i]) || (plain[i] == '\'' && IsLetter(plain[i + 1]))) ++i;
      // Only the start of an overlong word is kept, but `i` is past all of it, so the rest does
      // not become another word.
      words.push_back(plain.substr(start, std::min(i - start, kLongestWord)));
    } else {
      ++i;
    }
  }
  return words;
}

constexpr std::array kVowels = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                "EY", "IH", "IY", "OW", "OY", "UH", "UW"};

bool IsVowel(const std::string& phone) { return std::ranges::find(kVowels, phone) != kVowels.end(); }

/// The way without an r after a vowel, unless another vowel follows it: "car" as "cah", "horse" as "hoss".
/// Much of the English-speaking world says words so, and the dictionary has only the way with the r.
Pronunciation WithoutR(const Pronunciation& phones) {
  Pronunciation without;
  for (std::size_t i = 0; i < phones.size(); ++i) {
    const bool before_vowel = i + 1 < phones.size() && IsVowel(phones[i + 1]);
    // Looks at the phones as given, not at `without`: K AA R becomes K AA, while V EH R IY keeps
    // its R.
    if (phones[i] == "R" && i > 0 && IsVowel(phones[i - 1]) && !before_vowel) continue;
    without.push_back(phones[i] == "ER" && !before_vowel ? "AH" : phones[i]);
  }
  return without;
}

Pronunciation GuessFromSpelling(const std::string& word) {
  // Shared by all pronouncers, so that one thread at a time is inside flite.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  cst_val* phones = lex_lookup(cmu_lex_init(), text::ReplaceAll(word, "'", "").c_str(), nullptr, nullptr);
  Pronunciation guess;
  for (const cst_val* rest = phones; rest != nullptr; rest = val_cdr(rest)) {
    std::string phone = text::ToUpper(val_string(val_car(rest)));
    std::erase_if(phone, IsDigit);  // Stress marks.
    // `kVowels` has neither AX nor AXR, so `WithoutR` would not take them for vowels.
    guess.push_back(phone == "AX" ? "AH" : phone == "AXR" ? "ER" : phone);
  }
  // The list is ours to free, and the guess holds copies of its strings.
  delete_val(phones);
  return guess;
}

}  // namespace

// The newline in front lets `LookUp` find the first entry too. Without a readable file every word
// is guessed.
Pronouncer::Pronouncer(const std::string& dictionary_file)
    : dictionary_("\n" + files::Read(dictionary_file).value_or("")) {}

std::vector<std::vector<Pronunciation>> Pronouncer::Pronounce(std::string_view line) const {
  std::vector<std::vector<Pronunciation>> pronounced;
  for (const std::string& word : Words(line)) {
    std::vector<Pronunciation> ways = LookUp(word);
    if (ways.empty()) ways.push_back(GuessFromSpelling(word));
    // A word without phones is left out, so the result may be shorter than the list of words.
    if (ways.front().empty()) continue;
    // The count is taken beforehand because the loop appends to `ways`; the added ways are not
    // gone through again.
    for (std::size_t way = 0, count = ways.size(); way < count; ++way) {
      Pronunciation without = WithoutR(ways[way]);
      if (std::ranges::find(ways, without) == ways.end()) ways.push_back(std::move(without));
    }
    pronounced.push_back(std::move(ways));
  }
  return pronounced;
}

// The file's lines read "read R EH D" and "read(2) R IY D". Searching its text for the few words of a line
// is far cheaper than indexing all 134,000.
std::vector<Pronunciation> Pronouncer::LookUp(const std::string& word) const {
  std::vector<Pronunciation> ways;
  std::size_t at = 0;
  while (true) {
    // The newline and the space bound the word, so "read" finds neither "bread" nor "reader". The
    // next round looks for "read(2)", from there onwards, and the first number not found ends the
    // search.
    const std::string head =
        "\n" + word + (ways.empty() ? "" : "(" + std::to_string(ways.size() + 1) + ")") + " ";
    at = dictionary_.find(head, at);
    if (at == std::string::npos) return ways;
    at += head.size();
    // On a last line without a newline, `find` gives npos and the rest of the text is taken.
    ways.push_back(text::Split(dictionary_.substr(at, dictionary_.find('\n', at) - at), ' '));
  }
}

}  // namespace lyrabee::platform
