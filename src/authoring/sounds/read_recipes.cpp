/*
 * Reads sound recipes from a table file into the structures that are cooked later. A recipe's
 * table either lists layers or is itself the one layer, and the key that a layer contains decides
 * its source. Bad input adds a fault and leaves a harmless default, so that one run reports as
 * much as it can; ReadRecipes throws before such defaults get out. Tables remember which keys were
 * read, so leftover keys are rejected after the reading, not before.
 */
#include <algorithm>
#include <map>

#include "authoring/sounds/recipe.h"
#include "authoring/source_table.h"
#include "base/files.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

constexpr double kLongest = 60;
constexpr double kHighestPitch = 15000;
// The default for a recipe whose own table plays music; one with `layers` starts from 0.
constexpr double kMusicGain = -7;

/// A tune is written in another file, so its notes have to join the identity of a recipe that plays it.
std::string Digits(const Tune& tune) {
  // The space and the final digit for minor keep the numbers apart: A minor is " 91", and B flat
  // major " 100".
  std::string digits;
  for (const Phrase& phrase : tune) {
    for (const int key : phrase.keys) digits += fmt::format(" {}", key);
    for (const Chord& chord : phrase.chords) digits += fmt::format(" {}{:d}", chord.root, chord.minor);
  }
  return digits;
}

class RecipeReader {
 public:
  RecipeReader(Faults& faults, const Tunes& tunes) : faults_(faults), tunes_(tunes) {}

  std::vector<Recipe> Read(const std::string& name, const SourceTable& table) {
    if (!files::StaysInside(name)) faults_.Add(table.Line(), "'{}' cannot be a file's name", name);
    // Gives two recipes from one table. Just the words, voice and pace are read here, so a key
    // such as `room` is left over and rejected.
    if (table.Has("say") && table.Text("voice", "man").text == "both") {
      auto recipes = InBothVoices(name, table.Text("say").text, Pace(table));
      table.RejectUnreadKeys();
      return recipes;
    }
    // A default of 0 for `loop` lies below the smallest length that may be written, 0.05, and
    // means no loop; Cook tests for it. `muffle` in a layer works the same way.
    Recipe recipe{.name = name,
                  .room = table.Number("room", 0, 0, 1),
                  .loop = table.Number("loop", 0, 0.05, kLongest),
                  .gain = table.Number("gain", table.Has("music") ? kMusicGain : 0, -40, 12),
                  .identity = table.Canonical()};
    // Without `layers` the table is read a second time as a layer, and ReadLayer rejects its
    // leftover keys. The recipe's own keys must therefore have been read above, or they would be
    // reported as unknown.
    for (const SourceTable& layer : table.Has("layers") ? table.Tables("layers") : std::vector{table}) {
      recipe.layers.push_back(ReadLayer(layer));
      if (const auto* music = std::get_if<MusicSource>(&recipe.layers.back().source))
        recipe.identity += Digits(music->tune);
    }
    if (table.Has("layers")) table.RejectUnreadKeys();
    if (recipe.layers.empty()) faults_.Add(table.Line(), "'{}' has no layers", name);
    return {recipe};
  }

 private:
  // Reads what all kinds of layer share, then the source. Keys of another kind stay unread and
  // become faults, such as `width` beside a tone.
  Layer ReadLayer(const SourceTable& table) {
    Layer layer{.at = table.Number("at", 0, 0, kLongest),
                .level = table.Number("level", 1, 0, 10),
                .shape = table.Numbers("shape", 0, 10),
                .tremolo = ReadWobble(table, "tremolo"),
                .drive = table.Number("drive", 0, 0, 50),
                .muffle = table.Number("muffle", 0, 20, kHighestPitch),
                .repeat = static_cast<int>(table.Number("repeat", 1, 1, 1000)),
                .every = table.Number("every", 0.1, 0, 10),
                .scatter = table.Number("scatter", 0, 0, 1)};
    if (table.Has("say")) {
      layer.source = SpeechSource{table.Text("say").text,
                                  {Named(table.Text("voice", "man"), "voice", VoiceNamed), Pace(table)}};
    } else if (table.Has("notes")) {
      layer.source = ReadNotes(table);
    } else if (table.Has("music")) {
      layer.source = ReadMusic(table);
    } else if (table.Has("tone") || table.Has("noise")) {
      const double length = table.Number("length", 0.3, 0.002, kLongest);
      const Curve pitch = table.Numbers(table.Has("tone") ? "tone" : "noise", 1, kHighestPitch);
      // ValueAt cannot work on an empty curve, so this fault has to stop the recipe before it is
      // cooked.
      if (pitch.empty()) faults_.Add(table.Line(), "the layer needs a pitch");
      if (table.Has("tone")) {
        layer.source = ToneSource{pitch, length, Named(table.Text("wave", "sine"), "wave", WaveNamed),
                                  ReadWobble(table, "vibrato")};
      } else {
        layer.source = NoiseSource{pitch, length, table.Number("width", 1, 0.01, 10)};
      }
      // A tone or noise would otherwise hold its strength until it is cut off. The other sources
      // keep an empty shape, which Colour skips.
      if (layer.shape.empty()) layer.shape = {1, 0.6, 0};
    } else {
      faults_.Add(table.Line(), "a layer needs one of say, notes, tone, noise and music");
    }
    table.RejectUnreadKeys();
    return layer;
  }

  // Lays steps end to end, with `source.length` as the running time. At a beat of 0.12, "C4+E4:2 -
  // G4" sounds C4 and E4 together from 0 to 0.24, rests until 0.36, then plays G4 until 0.48.
  NotesSource ReadNotes(const SourceTable& table) {
    const Instrument instrument = Named(table.Text("on", "piano"), "instrument", InstrumentNamed);
    const double beat = table.Number("beat", 0.12, 0.005, 10);
    const Located score = table.Text("notes");
    NotesSource source{.bend = table.Numbers("bend", -24, 24)};
    for (const std::string& step : WordsOf(score.text)) {
      const auto [chord, beats] = SplitOnce(step, ':').value_or(std::pair{step, "1"});
      // Beats that are no number become 0 and are caught by the check below.
      const double length = beat * text::ParseNumber(beats).value_or(0);
      if (length <= 0 || length > kLongest) faults_.Add(score.line, "'{}' has no sensible length", step);
      // A rest adds no notes, yet still moves the time on below.
      for (const std::string& key : chord == "-" ? std::vector<std::string>{} : text::Split(chord, '+')) {
        source.notes.push_back({.instrument = instrument,
                                .key = Named({key, score.line}, "note", KeyNamed),
                                .start = source.length,
                                .length = length});
      }
      // Moved after the chord is complete, so that its notes share one start.
      source.length += length;
    }
    return source;
  }

  MusicSource ReadMusic(const SourceTable& table) {
    const Located genre = table.Text("music");
    const Located tune = table.Text("tune");
    // The first genre merely fills the place until the look-up succeeds.
    MusicSource source{Genres().front()};
    if (const Genre* found = GenreNamed(genre.text)) {
      source.genre = *found;
    } else {
      faults_.Add(genre.line, "there is no genre '{}'", genre.text);
    }
    if (tunes_.contains(tune.text)) {
      source.tune = tunes_.at(tune.text);
    } else {
      faults_.Add(tune.line, "there is no tune '{}'", tune.text);
    }
    // `lead` and `tempo` change this layer's copy of the genre, not the shared list. They come
    // after the look-up, which would overwrite them.
    if (table.Has("lead")) source.genre.lead = Named(table.Text("lead"), "instrument", InstrumentNamed);
    source.genre.tempo = table.Number("tempo", source.genre.tempo, 40, 240);
    return source;
  }

  Wobble ReadWobble(const SourceTable& table, const std::string& key) {
    const std::vector<double> numbers = table.Numbers(key, 0, 1000);
    // The order is rate, then depth. A missing key quietly gives no wobble, while any other count
    // of numbers is a fault.
    if (numbers.size() == 2) return {numbers[0], numbers[1]};
    if (table.Has(key)) faults_.Add(table.Line(), "'{}' is [rate, depth]", key);
    return {};
  }

  static double Pace(const SourceTable& table) { return table.Number("pace", 1, 0.3, 3); }

  static std::optional<Wave> WaveNamed(std::string_view name) {
    static const std::map<std::string_view, Wave> kWaves{
        {"sine", Wave::kSine}, {"triangle", Wave::kTriangle}, {"square", Wave::kSquare}, {"saw", Wave::kSaw}};
    return kWaves.contains(name) ? std::optional(kWaves.at(name)) : std::nullopt;
  }

  // Looks a name up and, if it is unknown, records the fault and answers T{} so that reading can
  // go on.
  template <class T>
  T Named(const Located& name, const char* kind, std::optional<T> (*look_up)(std::string_view)) {
    const std::optional<T> found = look_up(name.text);
    if (!found) faults_.Add(name.line, "there is no {} '{}'", kind, name.text);
    return found.value_or(T{});
  }

  Faults& faults_;
  const Tunes& tunes_;
};

}  // namespace

std::vector<Recipe> ReadRecipes(const std::string& file, const Tunes& tunes) {
  Faults faults(file);
  const SourceTable root(faults);
  std::vector<Recipe> recipes;
  for (const std::string& name : root.Keys()) {
    if (const auto table = root.Table(name)) {
      std::ranges::move(RecipeReader(faults, tunes).Read(name, *table), std::back_inserter(recipes));
    }
  }
  faults.ThrowIfAny();
  return recipes;
}

// "cat" becomes "cat_M" and "cat_W". The suffix is part of the identity, so the two voices differ
// there though words and pace are equal.
std::vector<Recipe> InBothVoices(const std::string& name, const std::string& words, double pace) {
  std::vector<Recipe> recipes;
  for (const auto& [suffix, voice] : {std::pair{"_M", Voice::kMan}, {"_W", Voice::kWoman}}) {
    recipes.push_back({.name = name + suffix,
                       .layers = {{.source = SpeechSource{words, {voice, pace}}}},
                       .identity = fmt::format("{} {} {}", suffix, pace, words)});
  }
  return recipes;
}

}  // namespace lyrabee::authoring
