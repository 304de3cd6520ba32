/*
 * Fetches the text of JSON files and parses it for the row templates in the header. A file's text
 * comes from one reader, which the object and list paths wrap with logging and an optional result,
 * so the templates only have to build their rows.
 */
#include "core/content/json_paser.h"

#include "base/files.h"
#include "base/log.h"

namespace lyrabee::Container {
namespace {

constexpr std::string_view kNotFound = "[Error] JsonPaser.ReadJsonList() : Not Found File , ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool JsonPaser::ReadJsonFile(const std::string& jsonPath, std::string& jsonText) {
  const auto content = files::Read(jsonPath);
  jsonText = content.value_or("");
  if (jsonText.starts_with(kByteOrderMark)) jsonText.erase(0, kByteOrderMark.size());
  if (content) log::Debug("{}", jsonText);
  return content.has_value();
}

std::optional<Json> JsonPaser::ReadObject(const std::string& path) {
  std::string text;
  if (!ReadJsonFile(path, text)) {
    log::Warning("{}{}", kNotFound, path);
    return std::nullopt;
  }
  auto object = Json::Parse(text);
  if (object && object->IsObject()) return object;
  log::Error("[Error] Not a JSON object : {}", path);
  return std::nullopt;
}

std::optional<std::string> JsonPaser::ReadListText(const std::string& path) {
  std::string text;
  if (ReadJsonFile(path, text)) return text;
  log::Error("{}{}", kNotFound, path);
  return std::nullopt;
}

// The array is put under a key and read back as a member: `[1,2]` is parsed as `{"Items":[1,2]}`.
// Text that fails to parse falls back to a default Json, which is logged and yields no rows.
std::vector<Json> JsonPaser::ParseItems(std::string_view json) {
  const Json wrapper = Json::Parse(fmt::format("{{\"Items\":{}}}", json)).value_or(Json());
  if (!wrapper["Items"].IsArray()) log::Error("[Error] Not a JSON array");
  return wrapper["Items"].Items();
}

}  // namespace lyrabee::Container
