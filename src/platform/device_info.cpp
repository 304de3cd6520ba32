/*
 * Gathers the facts of a Linux machine: a random id kept on disk, the product name, and whether
 * the user's language is Korean.
 */
#include "platform/device_info.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace lyrabee::platform {
namespace {

constexpr std::size_t kIdDigits = 32;

std::string DeviceId(const std::string& path) {
  std::string id = text::Trim(files::Read(path).value_or(""));
  // A file that is missing or holds anything but 32 lower-case hex digits gets replaced by a new
  // id.
  if (id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == id.npos) return id;

  std::random_device random;
  // Each round adds eight digits, leading zeros included, so four rounds make 32.
  id.clear();
  while (id.size() < kIdDigits) id += fmt::format("{:08x}", random());
  if (!files::Write(path, id, files::Durability::kFlushed, files::Access::kOwnerOnly)) {
    log::Warning("The device id holds for this run only");
  }
  return id;
}

std::string Model() {
  std::string name;
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name);
  name = text::Trim(name);
  return name.empty() ? "Linux desktop" : name;
}

SystemLanguage Language() {
  // The first variable with a value decides, even when a later one differs. "ko_KR.UTF-8" and
  // "ko:en" both cut down to "ko".
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale = value;
    const bool korean = locale.substr(0, locale.find_first_of("_.:@")) == "ko";
    return korean ? SystemLanguage::kKorean : SystemLanguage::kOther;
  }
  return SystemLanguage::kOther;
}

}  // namespace

DeviceInfo ReadDeviceInfo(const std::string& data_folder) {
  return {.id = DeviceId(data_folder + "/device-id"), .model = Model(), .language = Language()};
}

}  // namespace lyrabee::platform
