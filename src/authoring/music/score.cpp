/*
 * Renders a list of notes to mono sound with FluidSynth, and reads instruments and keys from text.
 * Play turns the notes and bends into events sorted by sample position, then alternates between
 * rendering up to the next event and carrying it out. Each call has a synthesizer of its own, so
 * no note, bend or program carries over from one call to another.
 */
#include "authoring/music/score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "base/text.h"

namespace lyrabee::authoring {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kHighestKey = 127;
// The General MIDI percussion channel, which is number 10 when counted from 1.
constexpr int kDrumChannel = 9;
// Semitones the wheel reaches each way. Its positions run from 0 to 16383 with rest at 8192.
constexpr int kBendRange = 24;
constexpr int kBendCentre = 8192;

const std::map<std::string_view, Instrument> kInstruments{
    {"piano", 0},        {"electric-piano", 4}, {"celesta", 8},    {"glockenspiel", 9},   {"music-box", 10},
    {"vibraphone", 11},  {"marimba", 12},       {"xylophone", 13}, {"bells", 14},         {"organ", 16},
    {"accordion", 21},   {"harmonica", 22},     {"guitar", 25},    {"bass", 32},          {"violin", 40},
    {"pizzicato", 45},   {"harp", 46},          {"timpani", 47},   {"strings", 48},       {"choir", 52},
    {"trumpet", 56},     {"trombone", 57},      {"tuba", 58},      {"muted-trumpet", 59}, {"horn", 60},
    {"brass", 61},       {"sax", 65},           {"oboe", 68},      {"bassoon", 70},       {"clarinet", 71},
    {"piccolo", 72},     {"flute", 73},         {"recorder", 74},  {"pan-flute", 75},     {"whistle", 78},
    {"ocarina", 79},     {"chip", 80},          {"crystal", 98},   {"banjo", 105},        {"kalimba", 108},
    {"steel-drum", 114}, {"woodblock", 115},    {"taiko", 116},    {"seashore", 122},     {"bird", 123},
    {"helicopter", 125}, {"applause", 126},     {"drums", kDrums}};

// Accepts 0 to 127 and nothing else, so "128" does not stand for the drums; only their name does.
std::optional<int> MidiNumber(std::string_view digits) {
  const std::optional<int> number = text::ParseInt(digits);
  return number && *number >= 0 && *number <= kHighestKey ? number : std::nullopt;
}

/// FluidSynth rendering offline, with a channel for each instrument.
class Synth {
 public:
  Synth() {
    static std::mutex starting;  // the library sets up its tables on first use
    const std::lock_guard lock(starting);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    // Room is added to the finished sound by the callers, so the synthesizer's own effects are
    // off. Each instance stays within a single call of Play and needs no locking of its own.
    for (const char* unwanted :
         {"synth.lock-memory", "synth.reverb.active", "synth.chorus.active", "synth.threadsafe-api"}) {
      fluid_settings_setint(settings_.get(), unwanted, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    if (fluid_synth_sfload(synth_.get(), kSoundFont, 1) == FLUID_FAILED) {
      throw std::runtime_error(std::string("cannot load the sound font ") + kSoundFont);
    }
  }

  void Start(const Note& note) {
    fluid_synth_noteon(synth_.get(), ChannelOf(note.instrument), note.key, note.velocity);
  }
  void Stop(const Note& note) { fluid_synth_noteoff(synth_.get(), ChannelOf(note.instrument), note.key); }

  void Bend(Instrument instrument, double semitones) {
    // 12 semitones up give 12288. A full 24 would give 16384, one more than the wheel can take,
    // hence the clamp below.
    const auto wheel = static_cast<int>(kBendCentre * (1 + semitones / kBendRange));
    // Set along with the bend, because a channel starts with a range of only 2 semitones. The bend
    // moves all notes of the instrument, not just one.
    fluid_synth_pitch_wheel_sens(synth_.get(), ChannelOf(instrument), kBendRange);
    fluid_synth_pitch_bend(synth_.get(), ChannelOf(instrument), std::clamp(wheel, 0, 2 * kBendCentre - 1));
  }

  /// Lengthens `sound` to `size` with what is playing.
  void RenderUpTo(Samples& sound, std::size_t size) {
    // Also keeps the unsigned subtraction below from wrapping around.
    if (size <= sound.size()) return;
    Samples left(size - sound.size());
    Samples right(left.size());
    fluid_synth_write_float(synth_.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0,
                            1);
    for (std::size_t i = 0; i < left.size(); ++i) sound.push_back(left[i] + right[i]);
  }

 private:
  int ChannelOf(Instrument instrument) {
    if (instrument == kDrums) return kDrumChannel;
    // The size is read before the insertion, so the first instrument gets channel 0 and the next
    // one 1. The program is chosen only once, when the channel is handed out.
    const auto [entry, is_new] = channels_.try_emplace(instrument, static_cast<int>(channels_.size()));
    if (is_new) fluid_synth_program_change(synth_.get(), entry->second, instrument);
    return entry->second;
  }

  // Declared before the synthesizer, and so destroyed after it, since the synthesizer uses the
  // settings as long as it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr,
                                                                                delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  std::map<Instrument, int> channels_;
};

}  // namespace

std::optional<Instrument> InstrumentNamed(std::string_view name) {
  const auto found = kInstruments.find(name);
  return found != kInstruments.end() ? found->second : MidiNumber(name);
}

std::optional<int> KeyNamed(std::string_view name) {
  // A letter's position is its distance from C in semitones, with blanks for the black keys. "F#3"
  // is 12 * 4 + 5 + 1 = 54.
  constexpr std::string_view kOctave = "C D EF G A B";
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return MidiNumber(name);
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const std::optional<int> octave = text::ParseInt(name.substr(accidental == 0 ? 1 : 2));
  if (!octave || *octave < 0 || *octave > 8) return std::nullopt;
  return 12 * (*octave + 1) + static_cast<int>(kOctave.find(name[0])) + accidental;
}

// A4, key 69, is 440 Hz and 12 keys more double it. Fractions of a key are allowed.
float HertzOf(double key) { return static_cast<float>(440 * std::exp2((key - 69) / 12)); }

Samples Play(const std::vector<Note>& notes, double seconds, const std::vector<double>& bend) {
  Synth synth;
  // At one moment: bends, then ends, then starts, so that a repeated note is not cut off by its forerunner.
  std::multimap<std::size_t, std::function<void()>> events;
  // All bends go to the instrument of the first note, so without notes there is nothing to bend.
  for (std::size_t i = 0; i < bend.size() && !notes.empty(); ++i) {
    // The index is copied because the event runs after the loop has ended.
    events.emplace(i * kSampleRate / kBendsPerSecond,
                   [&, i] { synth.Bend(notes.front().instrument, bend[i]); });
  }
  for (const Note& note : notes)
    events.emplace(SampleCount(note.start + note.length), [&] { synth.Stop(note); });
  for (const Note& note : notes) events.emplace(SampleCount(note.start), [&] { synth.Start(note); });

  const std::size_t size = SampleCount(seconds);
  Samples sound;
  sound.reserve(size);
  for (const auto& [at, event] : events) {
    // An event past the end renders nothing more, so the result never exceeds the length asked
    // for.
    synth.RenderUpTo(sound, std::min(at, size));
    event();
  }
  // Fills the rest, so that the sound has its full length even when there are no notes.
  synth.RenderUpTo(sound, size);
  return sound;
}

}  // namespace lyrabee::authoring
