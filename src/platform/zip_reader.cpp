/*
 * Unpacks a zip archive that lies in memory, entry by entry, with libzip. `UnpackZip` picks the
 * entries to write by their normalised name and type, and `CopyEntry` streams those to disk in
 * chunks. The first entry that fails ends the run. One byte budget is passed by reference through
 * the copies, so it bounds the archive as a whole and not a single file.
 */
#include "platform/zip_reader.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "base/files.h"
#include "base/log.h"

namespace lyrabee::platform {
namespace {

constexpr std::size_t kChunkBytes = 256 << 10;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Archive Open(std::string_view bytes) {
  // The 0 leaves the buffer with the caller: libzip reads from `bytes` without copying, so they
  // must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (archive == nullptr) zip_source_free(source);  // An open archive owns its source.
  return {archive, zip_discard};
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  // For entries made on Unix the upper 16 bits hold the file mode.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// Streams one entry into a file. Gives what went wrong, or null.
const char* CopyEntry(zip_t* archive, zip_uint64_t index, const std::string& path, std::uint64_t& budget) {
  const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!entry) return "its data cannot be read";

  files::MakeFolders(files::Parent(path));
  std::ofstream file(path, std::ios::binary);
  std::vector<char> chunk(kChunkBytes);
  while (file) {
    // The read that finds the end also checks the CRC.
    const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size());
    if (count == 0) break;
    if (count < 0) return "its data is damaged";
    // Checked before the write: with 300 KiB left, a full chunk of 256 KiB leaves 44 KiB, and a
    // second full one is refused unwritten.
    if (static_cast<std::uint64_t>(count) > budget) return "the archive is too large";
    budget -= count;
    file.write(chunk.data(), count);
  }
  // Closing flushes, so a full disk may show only here. A file that never opened also ends up
  // here, with the loop skipped.
  file.close();
  return file ? nullptr : "the file cannot be written";
}

}  // namespace

bool UnpackZip(std::string_view archive, const std::string& folder, std::uint64_t max_bytes) {
  const Archive zip = Open(archive);
  const zip_int64_t entries = zip ? zip_get_num_entries(zip.get(), 0) : 0;
  bool any_file = false;
  for (zip_int64_t index = 0; index < entries; ++index) {
    const char* raw_name = zip_get_name(zip.get(), index, 0);
    // Normalising turns "a/../b" into "b" before the check, and keeps the trailing slash that
    // marks a folder entry.
    const std::string name = std::filesystem::path(raw_name ? raw_name : "").lexically_normal().string();
    if (name.ends_with('/') || !files::StaysInside(name) || IsLink(zip.get(), index)) continue;
    if (const char* fault = CopyEntry(zip.get(), index, folder + "/" + name, max_bytes)) {
      log::Error("Cannot unpack {}: {}", name, fault);
      return false;
    }
    any_file = true;
  }
  if (!any_file) log::Error("Cannot unpack: not a zip archive with files in it");
  return any_file;
}

}  // namespace lyrabee::platform
