/*
 * Times how long the data manager takes to unpack a large lesson and then to read it. One package
 * is built in memory from the sample lesson, with its words, sentences, pictures, sounds and video
 * made larger. Each run unpacks that same package under a new lesson number and then loads that
 * number, and the medians of the two steps become the rows.
 */
#include <algorithm>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "bench/bench.h"
#include "core/content/data_manager.h"
#include "core_support/sample_lesson.h"
#include "platform/simulated_machine.h"

namespace lyrabee::bench {
namespace {

constexpr int kRuns = 7;
constexpr int kWords = 10;
constexpr int kSentences = 5;
constexpr int kWordPictureSize = 384;
constexpr int kMp3FramesPerSecond = 38;

/// Bytes that hardly compress, like those of a song or a video.
std::string Noise(std::size_t size, unsigned levels) {
  // The fixed seed gives the same bytes in every run, so that timings of different runs compare
  // like with like.
  std::mt19937 random(1);
  std::string bytes(size, '\0');
  // Values run from 0 to levels - 1: with 4 levels a byte carries only two bits, with 200 nearly
  // eight.
  std::ranges::generate(bytes, [&] { return static_cast<char>(random() % levels); });
  return bytes;
}

/// A package of 10 MB, with more words and dearer pictures than any lesson of the course has.
std::string LargePackage() {
  test::FileSet lesson = test::SampleLesson();
  // Four bytes a pixel with no padding between rows, 384 * 384 * 4 = 589,824 bytes, which matches
  // the stride given below.
  const std::string pixels = Noise(std::size_t{kWordPictureSize} * kWordPictureSize * 4, 4);
  const std::string picture = platform::Image::FromPixels(kWordPictureSize, kWordPictureSize, pixels.data(),
                                                          kWordPictureSize * 4, platform::PixelFormat::kBgra)
                                  .EncodePng();
  Json words;
  // Words are named by their number, and their files carry the same name: word "3" has
  // word/img/3.png, word/sound/3.mp3 and word/sound/3_syn.mp3.
  for (int word = 0; word < kWords; ++word) {
    words.Push(Json::Object({{"Word", std::to_string(word)}}));
    lesson[fmt::format("word/img/{}.png", word)] = picture;
    lesson[fmt::format("word/sound/{}.mp3", word)] = test::SilentMp3(kMp3FramesPerSecond);
    lesson[fmt::format("word/sound/{}_syn.mp3", word)] = test::SilentMp3(3 * kMp3FramesPerSecond);
  }
  Json sentences;
  // Sentence sounds are numbered from 1, unlike the words, which start at 0.
  for (int sentence = 1; sentence <= kSentences; ++sentence) {
    sentences.Push(Json::Object({{"Sentence", "A hat."}, {"SliceInfo", "A/hat."}}));
    lesson[fmt::format("sentence/sound/{}.mp3", sentence)] = test::SilentMp3(3 * kMp3FramesPerSecond);
  }
  // The lists are written once they are full, and take the place of any that the sample lesson
  // holds under these names.
  lesson["word.json"] = words.Dump();
  lesson["sentence.json"] = sentences.Dump();
  // Not every byte value occurs, so the archive deflates it and does not merely store it.
  lesson["story/video/story.mp4"] = Noise(10 << 20, 200);
  return test::MakeZip(lesson);
}

Rows Measure() {
  // Declared before the app that is built on it, and so destroyed after it.
  platform::SimulatedMachine machine;
  const App app(machine);
  auto& store = Container::DataManager::Instance();
  const std::string package = LargePackage();

  Timings unpacking;
  Timings reading;
  // A new number each time keeps a run from unpacking over the files of the one before.
  for (int lesson = 1; lesson <= kRuns; ++lesson) {
    unpacking.Time([&] {
      // Has to succeed before the load below, which reads this same lesson.
      if (!store.DeCompression(package, 1, lesson)) throw std::runtime_error("the package did not unpack");
    });
    reading.Time([&] { store.LoadLessonData(1, lesson); });
  }
  // The size of the packed archive, not of the files that come out of it.
  const double megabytes = static_cast<double>(package.size()) / (1 << 20);
  return {{fmt::format("unpack a lesson of {:.0f} MB", megabytes), unpacking.Median(), "ms", 200},
          {"read its words and sentences", reading.Median(), "ms", 100}};
}

const Area kContent("content", Measure);

}  // namespace
}  // namespace lyrabee::bench
