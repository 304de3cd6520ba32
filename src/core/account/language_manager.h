#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/account/language_type.h"
#include "core/account/singleton.h"
#include "core/account/text_key.h"
#include "engine/event.h"

namespace lyrabee::Container {

/// Gives the interface's texts in the current language. It reads the table and chooses the language when it
/// starts; until then every text is empty.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  /// Empty for a key that the table lacks. White space at the key's end does not count.
  std::string GetText(TextKey key) const;
  /// With "{0}", "{1}"... replaced by `values`.
  std::string GetText(TextKey key, const std::vector<std::string>& values) const;

  /// Stores the choice and announces it.
  void SetLanguage(LanguageType language);

  std::map<LanguageType, std::map<std::string, std::string, std::less<>>> Dic_Language;
  LanguageType CurLanguage = LanguageType::Eng;
  Event<> OnLanguageChanged;

 protected:
  void OnStart() override;

 private:
  void Init();
  void Load_LanguageData();
};

}  // namespace lyrabee::Container
