#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lyrabee::platform {

/// Far above any lesson, and low enough that an archive made to swell cannot hold the app for long.
inline constexpr std::uint64_t kMaxUnpackedBytes = 512ULL << 20;

/// Unpacks the files of a zip archive held in memory into `folder`. Links, and entries whose names lead out
/// of the folder, are skipped.
///
/// False, with a log line, when the archive is damaged, holds no file or swells beyond `max_bytes`, and when
/// a file cannot be written. What was unpacked until then stays.
[[nodiscard]] bool UnpackZip(std::string_view archive, const std::string& folder,
                             std::uint64_t max_bytes = kMaxUnpackedBytes);

}  // namespace lyrabee::platform
