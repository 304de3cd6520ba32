#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/audio_clip.h"

// Sounds and videos to test with, and ways to measure what comes out.

namespace lyrabee::test {

inline constexpr int kVoiceRate = 16000;

/// A photo with one face: 512 pixels square, the eyes at (203, 101) and (247, 104).
inline const std::string kPortrait = "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";

/// A mono sine at half scale, after `lead` seconds of silence.
AudioClip Tone(double seconds, double pitch = 440, double lead = 0);

double Level(std::span<const float> samples);
/// In hertz, by counting zero crossings.
double Pitch(std::span<const float> samples, int frequency);
/// Seconds until the clip first gets loud.
double Onset(const AudioClip& clip);

/// Runs the `ffmpeg` program, which writes `file`, and returns `file`. `arguments` are split at blanks.
std::string Ffmpeg(const std::string& arguments, const std::string& file);
/// What the `ffprobe` program says of those entries, such as "stream=width": a line of values for each
/// stream.
std::string Ffprobe(const std::string& entries, const std::string& file);
/// A small MP4 that is red and silent for its first half, and blue with a tone for its second.
std::string WriteVideo(const std::string& file, int seconds, bool with_sound = true);

/// `bytes` cut short at several places, and with bytes overwritten at random.
std::vector<std::string> DamagedCopies(const std::string& bytes);

struct SpokenLine {
  AudioClip voice;
  std::string text;
};
/// The recordings of people in Debian's pocketsphinx-testdata, with what they say.
std::vector<SpokenLine> HumanVoices();

}  // namespace lyrabee::test
