#include "core/account/language_manager.h"

#include "base/log.h"
#include "core/account/global.h"
#include "core/content/json_paser.h"
#include "core/content/resources.h"
#include "core/net/version_manager.h"
#include "platform/machine.h"

namespace lyrabee::Container {

void LanguageManager::OnStart() {
  Init();
  const platform::Preferences& preferences = App::Machine().preferences;
  if (VersionManager::Instance().Ver == VersionState::DOMESTIC) {
    SetLanguage(LanguageType::Kor);
  } else if (!preferences.HasKey(GLOBAL::SAVE_LANGUAGE)) {
    SetLanguage(LanguageType::Eng);
  } else {
    // A value that names no language would blank every text.
    const bool korean = preferences.GetInt(GLOBAL::SAVE_LANGUAGE) == static_cast<int>(LanguageType::Kor);
    CurLanguage = korean ? LanguageType::Kor : LanguageType::Eng;
  }
}

void LanguageManager::Init() {
  Dic_Language.clear();
  Load_LanguageData();
}

void LanguageManager::Load_LanguageData() {
  std::string json;
  if (!JsonPaser::ReadJsonFile(ResourcePath(GLOBAL::RESOURCE_LANGUAGE_PATH, ".json"), json)) {
    log::Error("[Error] Not Found LanguageData");
    return;
  }
  const std::vector<Json> rows = JsonPaser::FromJson<Json>(json);
  for (const auto& [language, column] : {std::pair(LanguageType::Eng, "Eng"), {LanguageType::Kor, "Kor"}}) {
    auto& texts = Dic_Language[language];
    for (const Json& row : rows) {
      if (row["Key"].IsString() && texts.emplace(row["Key"].AsString(), row[column].AsString()).second)
        continue;
      log::Error("[Error] LanguageData : missing or repeated key \"{}\"", row["Key"].AsString());
      return;
    }
  }
}

std::string LanguageManager::GetText(TextKey key) const {
  const auto texts = Dic_Language.find(CurLanguage);
  if (texts == Dic_Language.end()) return {};
  const auto found = texts->second.find(key.name.substr(0, key.name.find_last_not_of(" \t\r\n\f\v") + 1));
  return found == texts->second.end() ? "" : found->second;
}

std::string LanguageManager::GetText(TextKey key, const std::vector<std::string>& values) const {
  // One pass over the pattern, so that a value which itself holds "{1}", a nickname say, stays as it is.
  const std::string pattern = GetText(key);
  std::string filled;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const bool braces = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
    const int index = braces ? pattern[at + 1] - '0' : -1;
    if (index >= 0 && index < std::ssize(values)) {
      filled += values[index];
      at += 2;
    } else {
      filled += pattern[at];
    }
  }
  return filled;
}

void LanguageManager::SetLanguage(LanguageType language) {
  CurLanguage = language;
  App::Machine().preferences.SetInt(GLOBAL::SAVE_LANGUAGE, static_cast<int>(language));
  OnLanguageChanged();
}

}  // namespace lyrabee::Container
