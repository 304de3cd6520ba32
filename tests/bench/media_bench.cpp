/*
 * Measures media work on the platform classes directly, without the app: scoring speech, finding
 * and following a face, and decoding video. Each area makes its own objects and samples, times the
 * calls one by one and reports medians or worst times. The speech area also reports error rates,
 * from lines scored against their own text and against the text of the others, and ends with the
 * rows for the untuned voices.
 */
#include <ctime>

#include "bench/bench.h"
#include "bench/speech_voices.h"
#include "platform/face_finder.h"
#include "platform/speech_scorer.h"
#include "platform/video_file.h"
#include "support/sample_media.h"
#include "support/temp_dir.h"

namespace lyrabee::bench {
namespace {

constexpr int kFaceSearches = 15;
constexpr int kVideoFrames = 60;

/// The time that all of the process's threads spent on the processor: on a shared machine it tells more than
/// the clock on the wall.
double ProcessorMilliseconds(const std::function<void()>& work) {
  // Work on several threads adds up here: four threads that are each busy for 10 ms count as 40
  // ms, though the wall clock shows 10.
  const std::clock_t start = std::clock();
  work();
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

Rows MeasureSpeech() {
  platform::SpeechScorer scorer;
  // Done ahead of the first Score, so that loading has a row of its own and does not turn up as
  // the worst line.
  const double loading = Milliseconds([&] { scorer.Prepare(); });
  const auto lines = test::HumanVoices();
  Timings timings;
  Timings processor;
  double good = 0;
  double refused = 0;
  for (const test::SpokenLine& spoken : lines) {
    // One call to Score gives both times: the inner one by the wall clock, the outer one by the
    // processor. An empty score is not 0.8 or more, so it counts as a miss.
    processor.Add(ProcessorMilliseconds(
        [&] { timings.Time([&] { good += scorer.Score(spoken.voice, spoken.text) >= 0.8F; }); }));
    for (const test::SpokenLine& other : lines) {
      if (&other != &spoken) refused += scorer.Score(spoken.voice, other.text) == 0.0F;
    }
  }
  // With 10 lines there are 10 right scores and 10 * 9 = 90 wrong pairs, as no line is paired with
  // itself. If 81 of the pairs score 0, the last row shows 10%.
  const auto count = static_cast<double>(lines.size());
  Rows rows = {{"load the models", loading, "ms"},
               {"score a line, median", timings.Median(), "ms"},
               {"score a line, worst", timings.Worst(), "ms", 1000},
               {"score a line, worst, processor time", processor.Worst(), "ms"},
               {"right lines below 0.8", 100 * (1 - good / count), "%", 10},
               {"wrong lines above 0", 100 * (1 - refused / (count * (count - 1))), "%", 10}};

  // Speakers that the scorer was never tuned on, and child-like copies of them.
  const Voices voices(LYRABEE_VOICES);
  for (Row& row : VoiceRows("untuned voices", voices, ScoreVoices(scorer, voices, kWrongTextsPerLine)))
    rows.push_back(std::move(row));
  return rows;
}

Rows MeasureCameraAndVideo() {
  platform::FaceFinder finder;
  const platform::Image photo =
      platform::Image::Load(test::kPortrait).Cropped(0, 0, 512, 288).Scaled(960, 540);
  // Throws if no face is found, so the area stops here and never times a search without a result.
  const platform::Face face = finder.Find(photo).value();
  Timings finding;
  Timings following;
  for (int search = 0; search < kFaceSearches; ++search) {
    finding.Time([&] { finder.Find(photo); });
    // Starts from the same face each time, so that the rounds can be compared.
    following.Time([&] { finder.Follow(photo, face); });
  }

  const test::TempDir dir;
  const auto video = platform::VideoFile::Open(
      test::Ffmpeg("-f lavfi -i testsrc2=s=hd720:r=30:d=2 -preset veryfast", dir / "a.mp4"));
  Timings decoding;
  // Begins at 1, so 59 pictures are timed. The last is at 59 / 30 = 1.97 seconds, still inside the
  // clip of two seconds.
  for (int frame = 1; frame < kVideoFrames; ++frame) decoding.Time([&] { video->PictureAt(frame / 30.0); });
  return {{"find a face in 960 x 540", finding.Median(), "ms"},
          {"follow a face", following.Median(), "ms", 33},
          {"decode a 720p picture", decoding.Median(), "ms", 16}};
}

const Area kSpeech("speech", MeasureSpeech);
const Area kVideo("video", MeasureCameraAndVideo);

}  // namespace
}  // namespace lyrabee::bench
