#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/pronouncer.h"

namespace lyrabee::platform {

/// A stretch of a recording, and what the recogniser made of it.
struct HeardSpan {
  enum class Kind { kWord, kOtherSpeech, kSilence };

  Kind kind = Kind::kSilence;
  std::size_t word = 0;  ///< A word's place in the line.
  int frames = 0;        ///< Of 10 ms each.
  /// How much worse, in nats, it explains the sound than the best sound unit of each frame would.
  double cost = 0;
  /// The same, for the same frames heard as any phones in any order.
  double free_cost = 0;
};

/// Listens for the words of one line, in their order. Any of them may be missing, and any other speech
/// may come between them.
class WordAligner {
 public:
  static constexpr int kFrequency = 16000;

  /// Null when the model is not installed. It cuts the sound into `frames_a_second` frames of 25 ms: fewer
  /// than 100 for a sound that was slowed down, so that its phones last as many frames as in the recording.
  static std::unique_ptr<WordAligner> Make(const std::string& model_folder, int frames_a_second = 100);
  ~WordAligner();

  std::vector<HeardSpan> Align(std::span<const std::int16_t> samples,
                               const std::vector<std::vector<Pronunciation>>& words);

 private:
  struct Decoder;
  WordAligner(std::unique_ptr<Decoder> lines, std::unique_ptr<Decoder> phones);

  std::unique_ptr<Decoder> lines_;   ///< Listens for a line.
  std::unique_ptr<Decoder> phones_;  ///< Hears any phones in any order.
};

}  // namespace lyrabee::platform
