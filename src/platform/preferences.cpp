/*
 * Holds all values in memory as one JSON object and writes that object out whole after a change.
 * The constructor fills it from the file or the spare; the setters and deleters alter it and then
 * call `Store`, which skips the disk when nothing differs from what was last written.
 */
#include "platform/preferences.h"

#include "base/files.h"
#include "base/log.h"

namespace lyrabee::platform {
namespace {

constexpr const char* kSpareSuffix = ".spare";

// Valid JSON that is no object, such as `[1]`, is refused like broken text.
std::optional<Json> ReadValues(const std::string& path) {
  auto values = Json::Parse(files::Read(path).value_or(""));
  return values && values->IsObject() ? values : std::nullopt;
}

}  // namespace

Preferences::Preferences(const std::string& folder)
    : path_(folder + "/preferences.json"), values_(Json::Object()) {
  if (auto values = ReadValues(path_)) {
    values_ = stored_ = *values;
  } else if (files::IsFile(path_)) {
    // Only damage brings the spare in: whoever deletes the file means to start afresh.
    const auto spare = ReadValues(path_ + kSpareSuffix);
    log::Warning("{} is damaged; {}", path_, spare ? "reading its spare copy" : "starting afresh");
    // `stored_` is not set here, since the file does not hold these values.
    values_ = spare.value_or(Json::Object());
  }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return values_[key].IsString() ? values_[key].AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  values_.Set(key, value);
  Store();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_.Set(key, value);
  Store();
}

void Preferences::DeleteKey(std::string_view key) {
  Json kept = Json::Object();
  for (const Json::Member& member : values_.Members()) {
    if (member.key != key) kept.Set(member.key, member.value);
  }
  values_ = std::move(kept);
  Store();
}

void Preferences::DeleteAll() {
  values_ = Json::Object();
  Store();
}

void Preferences::Store() {
  if (values_ == stored_) return;
  const std::string text = values_.Dump(2) + "\n";
  // The spare comes second, so a failed write of the file leaves the older spare untouched. If
  // either fails, `stored_` stays behind and the next call tries both again.
  if (files::Write(path_, text) && files::Write(path_ + kSpareSuffix, text, files::Durability::kCached)) {
    stored_ = values_;
  }
}

}  // namespace lyrabee::platform
