/*
 * Builds the archive as a file in a temporary folder, since libzip writes to a path here, and
 * returns its bytes.
 */
#include "support/zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include "base/files.h"
#include "support/temp_dir.h"

namespace lyrabee::test {

std::string MakeZip(const FileSet& entries, const std::set<std::string>& links) {
  const TempDir dir;
  const std::string path = dir / "archive.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, content] : entries) {
    // The last 0 leaves the buffer with the caller: libzip reads it only in zip_close, so
    // `entries` must live until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (links.contains(name)) {
      // The upper 16 bits hold the Unix mode; the entry's content then serves as the link's
      // target.
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK} << 16);
    }
  }
  zip_close(archive);
  return files::Read(path).value();
}

}  // namespace lyrabee::test
