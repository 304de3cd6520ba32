// Lesson packages are downloaded, so their archives are outside input.

#include <filesystem>

#include "base/files.h"
#include "fuzz/fuzz_input.h"
#include "platform/zip_reader.h"
#include "support/temp_dir.h"

namespace {

/// Low, so that an archive that swells is stopped quickly.
constexpr std::uint64_t kMaxBytes = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const lyrabee::test::TempDir place;
  const std::string folder = place / "lesson";
  (void)lyrabee::platform::UnpackZip(lyrabee::fuzz::AsText(data, size), folder, kMaxBytes);
  // Nothing may land beside the folder, whatever the names in the archive say.
  for (const auto& entry : std::filesystem::directory_iterator(place.Path())) {
    if (entry.path().filename() != "lesson") __builtin_trap();
  }
  std::uint64_t unpacked = 0;
  if (std::filesystem::exists(folder)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) unpacked += entry.file_size();
      if (entry.is_symlink()) __builtin_trap();
    }
  }
  if (unpacked > kMaxBytes) __builtin_trap();
  lyrabee::files::Remove(folder);
  return 0;
}
