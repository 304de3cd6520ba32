/*
 * Turns a recipe into samples. For each layer a Make overload produces the raw sound from its
 * source, Colour shapes it, Repeat lays out its copies, and the result is mixed in at the layer's
 * own time and level. Room, loop and final gain then act on the whole mix, in that order. Curves
 * are spread over a sound's full length by ValueAt, whatever that length is.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "authoring/audio/filters.h"
#include "authoring/music/band.h"
#include "authoring/sounds/recipe.h"

namespace lyrabee::authoring {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDeclick = 0.003;

/// The curve's value at step `i` of `count`.
double ValueAt(const Curve& curve, std::size_t i, std::size_t count) {
  // For the curve {1, 0.6, 0}, step 25 of 100 is place 0.5, halfway between the first two points:
  // 0.8. The curve must not be empty; with a single point, the `min` below keeps the index inside.
  const double place = static_cast<double>(i * (curve.size() - 1)) / static_cast<double>(count);
  const auto index = static_cast<std::size_t>(place);
  return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - std::floor(place));
}

/// Pitches glide evenly to the ear when their logarithm does.
Curve InOctaves(Curve hertz) {
  // Halfway from 200 to 800 Hz is then 400, not 500. Pitches must be above zero.
  for (double& point : hertz) point = std::log2(point);
  return hertz;
}

double Swing(double rate, std::size_t sample) {
  return std::sin(kTurn * rate * static_cast<double>(sample) / kSampleRate);
}

/// A saw at `phase` (0 to 1), its jump rounded off so that high notes do not alias.
double Saw(double phase, double step) {
  // Reaches 1 at the jump and 0 one step away from it, so both sides of the jump meet at 0 instead
  // of leaping from 1 to -1.
  const double near_jump = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
  return 2 * phase - 1 + (phase < 0.5 ? 1 : -1) * near_jump * near_jump;
}

double Oscillate(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::kSine:
      return std::sin(kTurn * phase);
    case Wave::kTriangle:
      return 4 * std::abs(phase - 0.5) - 1;
    case Wave::kSquare:
      // Two saws half a turn apart leave a flat line: -0.5 - 0.5 = -1 at phase 0.25, and 1 at
      // 0.75. Both edges come out rounded.
      return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1), step);
    case Wave::kSaw:
      return Saw(phase, step);
  }
  return 0;
}

Samples Make(const SpeechSource& source) { return Say(source.words, source.delivery); }

Samples Make(const MusicSource& source) { return BackgroundLoop(source.genre, source.tune); }

Samples Make(const NotesSource& source) {
  constexpr double kRingOut = 1.2;
  std::vector<double> bend(
      source.bend.empty() ? 0 : static_cast<std::size_t>(source.length * kBendsPerSecond) + 1);
  for (std::size_t i = 0; i < bend.size(); ++i) bend[i] = ValueAt(source.bend, i, bend.size());
  // The notes get extra time to ring out, and the fade takes that same time.
  Samples sound = Play(source.notes, source.length + kRingOut, bend);
  Fade(sound, 0, kRingOut);
  TrimTail(sound);
  return sound;
}

Samples Make(const ToneSource& source) {
  const Curve octaves = InOctaves(source.pitch);
  Samples sound(SampleCount(source.length));
  double phase = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // Depth is in semitones, so a twelfth of it is in octaves and can be added to the logarithm.
    const double vibrato = source.vibrato.depth / 12 * Swing(source.vibrato.rate, i);
    const double step = std::exp2(ValueAt(octaves, i, sound.size()) + vibrato) / kSampleRate;
    sound[i] = static_cast<float>(Oscillate(source.wave, phase, step));
    // Adding up steps keeps the wave unbroken while the pitch glides; phase worked out from time
    // and the current pitch would jump.
    phase = std::fmod(phase + step, 1);
  }
  Fade(sound, kDeclick, kDeclick);
  return sound;
}

Samples Make(const NoiseSource& source) {
  const Curve octaves = InOctaves(source.centre);
  // The bandwidth in octaves as a filter's damping: a width of 1 gives 0.707.
  const double damping = 2 * std::sinh(std::numbers::ln2 / 2 * source.octaves);
  Filter filter(source.centre[0], damping);
  Noise noise(static_cast<std::uint32_t>(source.centre[0]));
  Samples sound(SampleCount(source.length));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double centre = std::exp2(ValueAt(octaves, i, sound.size()));
    filter.Tune(centre);
    // A higher band holds more of the noise; the division keeps a sweep even.
    sound[i] = static_cast<float>(filter.Step(noise.Next()).band / std::sqrt(centre));
  }
  Fade(sound, kDeclick, kDeclick);
  return sound;
}

void Colour(Samples& sound, const Layer& layer) {
  Level(sound);
  Filter muffler(layer.muffle);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    double sample = sound[i];
    // Levelled first, so a given drive bites equally on loud and quiet sources. Muffling follows,
    // to soften the overtones that the drive adds.
    if (layer.drive > 0) sample = std::tanh(sample * 4 * layer.drive);
    if (layer.muffle > 0) sample = muffler.Step(sample).low;
    // A depth of 0.4 moves the gain between 0.6 and 1. The cap at 1 keeps it from going negative.
    sample *= 1 - std::min(layer.tremolo.depth, 1.0) * (0.5 - 0.5 * Swing(layer.tremolo.rate, i));
    if (!layer.shape.empty()) sample *= ValueAt(layer.shape, i, sound.size());
    sound[i] = static_cast<float>(sample);
  }
}

Samples Repeat(const Samples& sound, const Layer& layer) {
  constexpr double kMostStray = 0.6;  // octaves
  Noise dice(layer.repeat);
  const auto stray = [&] { return layer.scatter * dice.Next(); };
  Samples copies;
  for (int i = 0; i < layer.repeat; ++i) {
    // The first copy stays at 0, so scatter cannot shift the start. Without scatter the copies are
    // identical and evenly spaced: 0, 0.1, 0.2 for `every` 0.1.
    const double at = i == 0 ? 0 : (i + stray()) * layer.every;
    const auto gain = static_cast<float>(1 - 0.6 * std::abs(stray()));
    MixInto(copies, layer.scatter > 0 ? Resample(sound, std::exp2(kMostStray * stray())) : sound, at, gain);
  }
  return copies;
}

}  // namespace

Samples Cook(const Recipe& recipe) {
  // MP3 decoders refuse a file of fewer than a few frames.
  constexpr double kShortest = 0.1;
  Samples mix;
  for (const Layer& layer : recipe.layers) {
    Samples sound = std::visit([](const auto& source) { return Make(source); }, layer.source);
    Colour(sound, layer);
    sound = Repeat(sound, layer);
    // Overlapping copies add up, so the layer is levelled again before its own level is applied.
    Level(sound);
    MixInto(mix, sound, layer.at, static_cast<float>(layer.level));
  }
  if (recipe.room > 0) {
    AddRoom(mix, recipe.room);
    TrimTail(mix);
  }
  if (recipe.loop > 0) WrapIntoLoop(mix, recipe.loop);
  // A loop is not padded, as silence would break its length.
  if (recipe.loop == 0) AppendSilence(mix, kShortest - Seconds(mix));
  Level(mix, recipe.gain);
  return mix;
}

}  // namespace lyrabee::authoring
