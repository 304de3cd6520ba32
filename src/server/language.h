#pragma once

namespace lyrabee::server {

/// The domestic app, which is always in Korean, is told from the global one by its base path.
enum class Language { kEnglish, kKorean };

/// A text that the server shows to people.
struct Phrase {
  const char* english;
  const char* korean;

  const char* In(Language language) const { return language == Language::kKorean ? korean : english; }
};

}  // namespace lyrabee::server
