#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "authoring/music/genres.h"
#include "authoring/music/tune.h"
#include "authoring/voice/speech.h"

/// The recipes of a sounds.toml, as docs/sounds.md describes them.
namespace lyrabee::authoring {

/// Points spread evenly over a layer's length.
using Curve = std::vector<double>;

struct Wobble {
  double rate = 0;
  double depth = 0;
};

struct SpeechSource {
  std::string words;
  Delivery delivery;
};

struct NotesSource {
  std::vector<Note> notes;
  double length = 0;
  Curve bend;
};

enum class Wave { kSine, kTriangle, kSquare, kSaw };

struct ToneSource {
  Curve pitch;
  double length = 0;
  Wave wave = Wave::kSine;
  Wobble vibrato;
};

struct NoiseSource {
  Curve centre;
  double length = 0;
  double octaves = 1;
};

struct MusicSource {
  Genre genre;
  Tune tune;
};

struct Layer {
  std::variant<SpeechSource, NotesSource, ToneSource, NoiseSource, MusicSource> source;
  double at = 0;
  double level = 1;
  Curve shape;
  Wobble tremolo;
  double drive = 0;
  double muffle = 0;
  int repeat = 1;
  double every = 0;
  double scatter = 0;
};

struct Recipe {
  std::string name;  ///< of its file, without ".mp3"
  std::vector<Layer> layers;
  double room = 0;
  double loop = 0;
  double gain = 0;
  std::string identity;  ///< equal for recipes that sound the same: the key of the cache
};

/// Throws `SourceError`.
std::vector<Recipe> ReadRecipes(const std::string& file, const Tunes& tunes);

/// Two recipes that say `words`: `<name>_M` in the man's voice and `<name>_W` in the woman's.
std::vector<Recipe> InBothVoices(const std::string& name, const std::string& words, double pace = 1);

Samples Cook(const Recipe& recipe);

}  // namespace lyrabee::authoring
