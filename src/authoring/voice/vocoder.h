#pragma once

#include <array>
#include <vector>

#include "authoring/audio/samples.h"
#include "authoring/voice/voice.h"

namespace lyrabee::authoring {

constexpr int kFramesPerSecond = 200;

/// Five milliseconds of speech. Phonemes and singing are made by editing these, not the waveform.
struct Frame {
  static constexpr int kCoefficients = 25;
  static constexpr int kBands = 5;

  float pitch = 0;                              ///< hertz; 0 is a whisper
  std::array<float, kCoefficients> spectrum{};  ///< mel cepstrum; the first is the log of the gain
  std::array<float, kBands> voicing{};          ///< how much of each band is tone and not breath
};

using Frames = std::vector<Frame>;

int FrameCount(double seconds);

/// The natural log of the frame's amplitude.
float LogAmplitude(const Frame& frame);

/// The frame at a fractional place, blended from its two neighbours.
Frame FrameAt(const Frames& frames, double place);

/// Turns frames into sound. Flite's own vocoder draws on the process's `rand()` and rounds pitch to whole
/// samples; this one repeats itself exactly on any thread, and sings in tune.
Samples Vocode(const Frames& frames, Voice voice);

}  // namespace lyrabee::authoring
