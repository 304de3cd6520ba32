#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lyrabee::platform {

/// Phones as the recogniser names them: {"K", "AE", "T"}.
using Pronunciation = std::vector<std::string>;

/// Says how the words of an English line sound.
class Pronouncer {
 public:
  explicit Pronouncer(const std::string& dictionary_file);

  /// For each word of the line, the ways to say it: those of the dictionary or, for a word that it lacks
  /// (a name, "zzip"), one guessed from the spelling; and each of those without its r after a vowel, as
  /// much of the English-speaking world says it. Markup and punctuation are passed over.
  std::vector<std::vector<Pronunciation>> Pronounce(std::string_view line) const;

 private:
  std::vector<Pronunciation> LookUp(const std::string& word) const;

  std::string dictionary_;
};

}  // namespace lyrabee::platform
