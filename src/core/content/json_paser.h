#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace lyrabee::Container {

template <class T>
struct JsonDataList;

/// Reads content files and built-in tables into row records: types that are made from one JSON object.
/// Whatever is missing or broken is logged and reads as nothing.
class JsonPaser {
 public:
  /// False, with an empty text, when there is no such file.
  static bool ReadJsonFile(const std::string& jsonPath, std::string& jsonText);

  /// Reads a file that holds one object.
  template <class T>
  static std::optional<T> ReadJson(const std::string& path) {
    const auto object = ReadObject(path);
    return object ? std::optional<T>(*object) : std::nullopt;
  }

  /// Reads a file that holds an array of objects.
  template <class T>
  static std::optional<JsonDataList<T>> ReadJsonList(const std::string& path) {
    const auto text = ReadListText(path);
    return text ? std::optional<JsonDataList<T>>(*text) : std::nullopt;
  }

  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    const std::vector<Json> items = ParseItems(json);
    return std::vector<T>(items.begin(), items.end());
  }

 private:
  static std::optional<Json> ReadObject(const std::string& path);
  static std::optional<std::string> ReadListText(const std::string& path);
  static std::vector<Json> ParseItems(std::string_view json);
};

/// The rows of a JSON array.
template <class T>
struct JsonDataList {
  explicit JsonDataList(std::string_view json) : DataList(JsonPaser::FromJson<T>(json)) {}

  std::vector<T> DataList;
};

}  // namespace lyrabee::Container
