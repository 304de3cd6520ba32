#pragma once

#include <vector>

#include "authoring/music/genres.h"
#include "authoring/music/tune.h"
#include "authoring/voice/singing.h"

namespace lyrabee::authoring {

/// A song in one genre: an introduction, a phrase for each line, and a last chord.
struct Recording {
  Samples sung;
  Samples accompaniment;             ///< as long as `sung`
  std::vector<double> line_starts;   ///< when each line's first syllable is sung
  std::vector<double> measure_ends;  ///< of the introduction, each line and the last chord
};

std::vector<Syllable> SyllablesOf(const Lyric& lyric, const Speech& speech);

Recording RecordSong(const std::vector<Lyric>& lyrics, const Tune& tune, const Genre& genre);

}  // namespace lyrabee::authoring
