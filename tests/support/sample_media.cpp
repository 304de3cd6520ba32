/*
 * Makes test media in three ways: computed samples, files written by the ffmpeg program, and
 * recordings installed on the system. The measuring functions are matched to the generators, so a
 * test can send a `Tone` through some code and get its loudness, pitch and start back as numbers.
 * The generated sounds and the damage are the same in every run, which keeps failures repeatable.
 */
#include "support/sample_media.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "base/child_process.h"
#include "base/files.h"
#include "base/text.h"

namespace lyrabee::test {
namespace {

const std::string kVoices = "/usr/share/pocketsphinx/test/data/";

// The file is bare 16-bit samples without a header, in the machine's own byte order. Dividing by
// 32768 maps them to -1 up to just under 1: 16384 becomes 0.5.
AudioClip ReadRawVoice(const std::string& file) {
  const std::string bytes = files::Read(file).value();
  std::vector<std::int16_t> pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
  std::vector<float> samples(pcm.begin(), pcm.end());
  for (float& sample : samples) sample /= 32768;
  return AudioClip::FromSamples(files::Stem(file), samples, 1, kVoiceRate);
}

}  // namespace

AudioClip Tone(double seconds, double pitch, double lead) {
  std::vector<float> samples(std::lround(lead * kVoiceRate));
  for (int i = 0; i < std::lround(seconds * kVoiceRate); ++i) {
    // The phase starts at 1, not 0, so the first sample is already sin(1) / 2 = 0.42. That is
    // above the threshold in `Onset`, which therefore finds exactly `lead`.
    samples.push_back(static_cast<float>(std::sin(1 + 2 * std::numbers::pi * pitch * i / kVoiceRate) / 2));
  }
  return AudioClip::FromSamples("tone", samples, 1, kVoiceRate);
}

double Level(std::span<const float> samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double Pitch(std::span<const float> samples, int frequency) {
  double rises = 0;
  // Counts rising crossings only, one per cycle: 440 of them in 16000 samples at 16000 a second
  // give 440 Hz.
  for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises * frequency / samples.size();
}

// A clip that never exceeds 0.1 gives its whole length.
double Onset(const AudioClip& clip) {
  const std::vector<float> samples = clip.MonoSamples(kVoiceRate);
  const auto loud = std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 0.1; });
  return static_cast<double>(loud - samples.begin()) / kVoiceRate;
}

std::string Ffmpeg(const std::string& arguments, const std::string& file) {
  std::vector<std::string> command = text::Split("ffmpeg -nostdin -v error -y " + arguments, ' ');
  // Added after the split, so the file name may contain blanks, unlike the arguments.
  command.push_back(file);
  if (ChildProcess(command).Wait(std::chrono::minutes(2)) != 0)
    throw std::runtime_error("ffmpeg " + arguments);
  return file;
}

std::string Ffprobe(const std::string& entries, const std::string& file) {
  ChildProcess program({"ffprobe", "-v", "error", "-show_entries", entries, "-of", "csv=p=0", file});
  std::string report;
  while (const auto line = program.ReadLine(std::chrono::minutes(1))) report += *line + "\n";
  return report;
}

std::string WriteVideo(const std::string& file, int seconds, bool with_sound) {
  const double half = seconds / 2.0;
  // The graph must stay free of blanks, because `Ffmpeg` splits there. `gte` is 0 before the half
  // and 1 after it, which mutes the first part; 2765 / (2 * pi) is about 440 Hz. The quotes keep
  // its comma from ending the filter.
  std::string graph = fmt::format("color=red:64x36:d={0}[a];color=blue:64x36:d={0}[b];[a][b]concat", half);
  if (with_sound) graph += fmt::format(";aevalsrc='gte(t,{})*sin(2765*t)/2':d={}", half, seconds);
  return Ffmpeg("-filter_complex " + graph + " -g 40 -pix_fmt yuv420p -movflags faststart", file);
}

std::vector<std::string> DamagedCopies(const std::string& bytes) {
  std::vector<std::string> copies;
  // Cuts at 0, 5, 12, 23, 39 and so on, ever further apart. The 5 gets the size away from 0.
  for (std::size_t size = 0; size < bytes.size(); size = size * 3 / 2 + 5)
    copies.push_back(bytes.substr(0, size));
  // The default seed gives the same damage in every run.
  std::minstd_rand random;
  for (int copy = 0; copy < 120; ++copy) {
    // Headers are where damage does most, so most of it goes near the start.
    const std::size_t reach = std::min<std::size_t>(bytes.size(), 48U << (copy % 10));
    std::string& damaged = copies.emplace_back(bytes);
    for (int hit = 0; hit <= copy % 7; ++hit) damaged[random() % reach] = static_cast<char>(random());
  }
  return copies;
}

std::vector<SpokenLine> HumanVoices() {
  std::vector<SpokenLine> lines = {
      {ReadRawVoice(kVoices + "goforward.raw"), "Go forward ten meters."},
      {ReadRawVoice(kVoices + "numbers.raw"), "Thirty-three, four or six, ninety-two."},
      {ReadRawVoice(kVoices + "something.raw"), "Go somewhere and do something!"},
      {ReadRawVoice(kVoices + "tidigits/dhd.2934z.raw"), "2 9 3 4 0"},
  };
  // Their lines read "<s> ten of clubs </s> (001)".
  for (const std::string list : {"cards/cards.transcription", "librivox/transcription"}) {
    for (const std::string& line : text::Split(text::Trim(files::Read(kVoices + list).value()), '\n')) {
      const std::string name = text::Split(text::Split(line, '(')[1], ')')[0];
      // For the line above, the name is "001", and the text is what lies between the 3 characters
      // of "<s>" and the "</s>", trimmed to "ten of clubs".
      lines.push_back({AudioClip::Load(kVoices + files::Parent(list) + "/" + name + ".wav"),
                       text::Trim(line.substr(3, line.find("</s>") - 3))});
    }
  }
  return lines;
}

}  // namespace lyrabee::test
