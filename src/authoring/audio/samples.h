#pragma once

#include <cstddef>
#include <vector>

namespace lyrabee::authoring {

/// Mono sound at `kSampleRate`, full scale being 1.
using Samples = std::vector<float>;

/// Twice the voices' own rate, and high enough for cymbals.
constexpr int kSampleRate = 32000;

std::size_t SampleCount(double seconds);
double Seconds(const Samples& sound);

/// Adds `sound` to `mix` from `at` seconds on, lengthening the mix if need be.
void MixInto(Samples& mix, const Samples& sound, double at, float gain = 1);
void AppendSilence(Samples& sound, double seconds);
void Fade(Samples& sound, double in_seconds, double out_seconds);

/// Cuts off the inaudible end.
void TrimTail(Samples& sound);

/// Makes a seamless loop of that length: whatever rings on past the end is added to the start.
void WrapIntoLoop(Samples& sound, double seconds);

/// `sound` read `step` samples at a time: above 1 it is shorter and higher.
Samples Resample(const Samples& sound, double step);

/// The loudness of the sounding stretches in decibels below full scale; pauses and rumble do not count.
double Loudness(const Samples& sound);

/// The loudness that everything is brought to. It leaves room for two or three sounds at once.
constexpr double kCommonLoudness = -19;

/// Brings `sound` to the common loudness plus `decibels`, and holds its peaks under full scale.
void Level(Samples& sound, double decibels = 0);

}  // namespace lyrabee::authoring
