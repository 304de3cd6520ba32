#include "authoring/package/archive.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace lyrabee::authoring {

void Archive::Add(const std::string& name, std::string content) {
  const std::lock_guard lock(mutex_);
  entries_[name] = std::move(content);
}

std::string Archive::Zip() const {
  const auto require = [](bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make the zip archive");
  };
  // Zip dates are local, so this reads the same in every time zone.
  std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 120, .tm_isdst = -1};
  const std::time_t date = std::mktime(&noon);

  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_t* zip = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
  require(zip != nullptr);
  zip_source_keep(memory.get());
  for (const auto& [name, content] : entries_) {
    const zip_int64_t index =
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
    require(index >= 0);
    zip_file_set_mtime(zip, index, date, 0);
    // Nearly all of it is compressed already, and the app unpacks it within one frame.
    zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
  }
  require(zip_close(zip) == 0);

  zip_stat_t status;
  require(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
  std::string bytes(status.size, '\0');
  require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  return bytes;
}

}  // namespace lyrabee::authoring
