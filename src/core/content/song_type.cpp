/*
 * Converts between genres and their names through one table, whose order must match that of
 * SongType.
 */
#include "core/content/song_type.h"

#include <algorithm>

namespace lyrabee::Container {
namespace {

constexpr std::array<std::string_view, kAllSongTypes.size()> kGenreNames = {
    "EDM", "Rock", "Hip", "Jazz", "Reggae", "Classic", "Marching", "Country"};

}  // namespace

std::string GetSongTypeString(SongType type) {
  const auto index = static_cast<std::size_t>(type);
  return std::string(index < kGenreNames.size() ? kGenreNames[index] : "");
}

SongType ConvertSongType(std::string_view str_type) {
  // An unknown name gives the table's end, whose offset of 8 is the value of End.
  return static_cast<SongType>(std::ranges::find(kGenreNames, str_type) - kGenreNames.begin());
}

}  // namespace lyrabee::Container
