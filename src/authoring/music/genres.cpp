/*
 * Holds the fixed table of genres and looks one up by name. Each row gives the tempo, swing, key,
 * singer, lead and room, and then the parts, whose bar patterns Band reads step by step and
 * repeats in every bar. The table is built on the first call and lives until the program ends, so
 * references and pointers into it can be kept.
 */
#include "authoring/music/genres.h"

#include <algorithm>

namespace lyrabee::authoring {
namespace {

// General MIDI programs and drum keys.
enum : Instrument {
  // Programs count from 0, as the synthesizer expects them, so a list that counts from 1 is one
  // higher. Being plain numbers, they stay below kDrums, which is 128.
  kPiano = 0,
  kElectricPiano = 4,
  kHarpsichord = 6,
  kGlockenspiel = 9,
  kVibraphone = 11,
  kOrgan = 16,
  kRockOrgan = 18,
  kHarmonica = 22,
  kSteelGuitar = 25,
  kCleanGuitar = 27,
  kOverdriveGuitar = 29,
  kDoubleBass = 32,
  kElectricBass = 33,
  kPickedBass = 34,
  kSynthBass = 38,
  kDeepSynthBass = 39,
  kCello = 42,
  kPizzicato = 45,
  kStrings = 48,
  kTrumpet = 56,
  kTuba = 58,
  kBrass = 61,
  kSax = 65,
  kFlute = 73,
  kSquareLead = 80,
  kSawLead = 81,
  kPolySynth = 90,
  kBanjo = 105,
  kSteelDrum = 114,
};
// In a drum part these stand in the place of the lowest key. The key picks the drum, so chord and
// transposition leave it alone.
enum : int {
  kKick = 36,
  kRim = 37,
  kSnare = 38,
  kClap = 39,
  kClosedHat = 42,
  kPedalHat = 44,
  kOpenHat = 46,
  kRide = 51,
  kTambourine = 54,
  kBongo = 60,
  kShaker = 70,
};

// Both eighths of a beat are equally long. A larger share delays the second one: 0.66 makes the
// first about twice as long as the second.
constexpr double kStraight = 0.5;

}  // namespace

// A pattern needs exactly 16 characters, one for each step of the bar: a shorter one would be read
// past its end, and a longer one could hold a note too long. Drums, where a genre has them, come
// first, because Band::Finish looks at the first part to decide on a cymbal. Two parts may share
// an instrument, as the pianos in Jazz do; they then share a channel of the synthesizer too. Keys
// are negative here, so the bands play below the C in which tunes are written.
const std::vector<Genre>& Genres() {
  // clang-format off
  static const std::vector<Genre> kGenres{
      {"EDM", 126, kStraight, -3, Voice::kGirl, false, kSquareLead, 0.35, {
          {kDrums,           kKick,       120, "x...x...x...x..."},
          {kDrums,           kClap,        90, "....x.......x..."},
          {kDrums,           kOpenHat,     70, "..x...x...x...x."},
          {kSynthBass,       33,          100, "..1-..1-..1-..8-"},
          {kPolySynth,       55,           66, "x-.x-.x-..x-.x-."},
          {kSawLead,         67,           44, "1.5.8.5.1.5.8.53"}}},
      {"Rock", 122, kStraight, -1, Voice::kMan, false, kRockOrgan, 0.25, {
          {kDrums,           kKick,       115, "x.....x.x.x....."},
          {kDrums,           kSnare,      112, "....x.......x..."},
          {kDrums,           kClosedHat,   90, "x.o.x.o.x.o.x.o."},
          {kPickedBass,      31,           96, "1-1-1-1-1-1-1-1-"},
          {kOverdriveGuitar, 43,           78, "p-p.p.p-p.p.p-p."}}},
      {"Hip", 94, 0.56, -3, Voice::kBoy, true, kVibraphone, 0.12, {
          {kDrums,           kKick,       124, "x......x..x....."},
          {kDrums,           kSnare,      104, "....x.......x..."},
          {kDrums,           kClap,        80, "....x.......x..o"},
          {kDrums,           kClosedHat,   84, "x.o.x.oox.o.x.oo"},
          {kDeepSynthBass,   29,          104, "1----..1..1--.5-"},
          {kElectricPiano,   53,           66, "x-----....x--..."}}},
      {"Jazz", 112, 0.66, -4, Voice::kWoman, false, kSax, 0.3, {
          {kDrums,           kRide,        84, "x...x.o.x...x.o."},
          {kDrums,           kPedalHat,    76, "....x.......x..."},
          {kDoubleBass,      33,          112, "1---3---5---6---"},
          {kPiano,           52,           68, "x--...x-........"},
          {kPiano,           52,           58, "6--...6-......8-"}}},
      {"Reggae", 98, 0.6, -2, Voice::kMan, false, kSteelDrum, 0.35, {
          {kDrums,           kKick,       110, "....x.......x..."},
          {kDrums,           kRim,        100, "....x.......x..."},
          {kDrums,           kShaker,      70, "x.o.x.o.x.o.x.o."},
          {kDrums,           kBongo,       64, "......o.......xo"},
          {kElectricBass,    31,          110, "1--.1.3.5--...5."},
          {kCleanGuitar,     57,           80, "..x...x...x...x."},
          {kOrgan,           52,           54, "..x...x...x...x."}}},
      {"Classic", 100, kStraight, -2, Voice::kWoman, false, kFlute, 0.5, {
          {kStrings,         52,           56, "x-------x-------"},
          {kCello,           36,           72, "1-------1-------"},
          {kHarpsichord,     53,           70, "1-5-3-5-1-5-3-5-"},
          {kPizzicato,       60,           62, "....3.......8..."}}},
      {"Marching", 116, kStraight, -5, Voice::kBoy, false, kTrumpet, 0.4, {
          {kDrums,           kKick,       104, "x.......x......."},
          {kDrums,           kSnare,       88, "x.oox.o.x.oox.oo"},
          {kTuba,            31,          108, "1--.....5--....."},
          {kBrass,           52,           70, "....x-......x-.."},
          {kGlockenspiel,    72,           54, "8.......5...3..."}}},
      {"Country", 108, 0.55, -4, Voice::kGirl, false, kHarmonica, 0.2, {
          {kDrums,           kKick,        90, "x.......x......."},
          {kDrums,           kTambourine,  70, "..o.x.o...o.x.o."},
          {kDoubleBass,      33,          110, "1--.....5--....."},
          {kSteelGuitar,     50,           70, "....x-o.....x-o."},
          {kBanjo,           55,           68, "1-358-5-1-358-53"}}},
  };
  // clang-format on
  return kGenres;
}

// The match is exact, capitals included: "Jazz" is found and "jazz" gives null. The caller does
// not own the result and must not delete it.
const Genre* GenreNamed(std::string_view name) {
  const auto found = std::ranges::find(Genres(), name, &Genre::name);
  return found == Genres().end() ? nullptr : &*found;
}

}  // namespace lyrabee::authoring
