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
  int phones = 0;       ///< Of a word.
  int word = 0;         ///< Its place in the line.
  int first_frame = 0;  ///< Frames are 10 ms long.
  int frames = 0;
  /// How much worse, in nats, it explains the sound than the best sound unit of each frame would.
  double cost = 0;
};

/// Listens for the words of one line, in their order. Any of them may be missing, and any other speech
/// may come between them.
class WordAligner {
 public:
  static constexpr int kFrequency = 16000;

  /// `warp` above 1 fits a vocal tract shorter than an adult's. Null when the model is not installed.
  static std::unique_ptr<WordAligner> Make(const std::string& model_folder, double warp);
  ~WordAligner();

  /// `other_phone_cost` is what each phone outside the line is charged, in nats: the higher, the more
  /// readily speech is taken for the line's words.
  std::vector<HeardSpan> Align(std::span<const std::int16_t> samples,
                               const std::vector<std::vector<Pronunciation>>& words, double other_phone_cost);

 private:
  struct Decoder;
  explicit WordAligner(std::unique_ptr<Decoder> decoder);

  std::unique_ptr<Decoder> decoder_;
};

}  // namespace lyrabee::platform
