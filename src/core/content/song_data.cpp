/*
 * Reads a song's measures from their joined text and looks up its genres.
 */
#include "core/content/song_data.h"

#include <cmath>
#include <limits>

#include "base/text.h"

namespace lyrabee::Container {

SongMeasureInfo::SongMeasureInfo(std::string_view info_data) {
  const std::vector<std::string> parts = text::Split(info_data, '_');
  const auto seconds = text::ParseNumber(parts[0]);
  // A number beyond the range of float is refused like one that cannot be read, and the measure
  // keeps length 0 and no lyrics.
  if (!seconds || std::abs(*seconds) > std::numeric_limits<float>::max()) return;
  fTime = static_cast<float>(*seconds);
  IsLyrics = parts.size() > 1;
  if (IsLyrics) strLyrics = parts[1];
}

void SongTypeData::InitMeasureList(std::string_view measure_info) {
  MeasureList.clear();
  if (measure_info.empty()) return;
  for (const std::string& piece : text::Split(measure_info, '|')) MeasureList.emplace_back(piece);
}

SongType SongData::GetStartGenre() const {
  if (SongList.empty()) return SongType::End;
  // The map is ordered by enum value, so with only Jazz and Rock present the fallback is Rock.
  return SongList.contains(Main_Genre) ? Main_Genre : SongList.begin()->first;
}

const SongTypeData* SongData::FindGenre(SongType type) const {
  const auto found = SongList.find(type);
  return found == SongList.end() ? nullptr : &found->second;
}

}  // namespace lyrabee::Container
