#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/song_type.h"
#include "platform/audio_clip.h"

namespace lyrabee::Container {

/// One measure of a song. It begins where the measures before it end.
struct SongMeasureInfo {
  SongMeasureInfo() = default;
  /// Reads "2.5" or "2.5_Twinkle twinkle". A length that is no number gives an empty measure.
  explicit SongMeasureInfo(std::string_view info_data);

  float fTime = 0;  ///< Its length in seconds.
  bool IsLyrics = false;
  std::string strLyrics;
};

/// A song in one genre.
struct SongTypeData {
  /// Reads measures that are joined by "|".
  void InitMeasureList(std::string_view measure_info);
  void Clear() { *this = {.eType = eType}; }

  SongType eType = SongType::End;
  AudioClip acSong;
  AudioClip acMR;  ///< The accompaniment alone.
  std::string strMRPath;
  std::string strLyricsPath;  ///< A SAMI file.
  std::vector<SongMeasureInfo> MeasureList;
};

/// A lesson's song. The songs-only form has an empty SongTypeList, and of each genre only acSong.
struct SongData {
  /// Main_Genre, or the first genre present when the package lacks that one; End when it has none.
  SongType GetStartGenre() const;
  /// Null for a genre that the package lacks.
  const SongTypeData* FindGenre(SongType type) const;
  void Clear() { *this = {.Main_Genre = Main_Genre}; }

  std::string Tilte;
  SongType Main_Genre = SongType::End;
  std::vector<SongType> SongTypeList;  ///< The genres present, in ascending order.
  std::map<SongType, SongTypeData> SongList;
};

}  // namespace lyrabee::Container
