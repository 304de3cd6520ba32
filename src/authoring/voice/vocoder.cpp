/*
 * Makes sound as a throat and mouth do: a source of pulses and breath, shaped by a filter that
 * follows the spectrum. Vocode has Excitation make the whole source first, then runs it through
 * one SpectrumFilter, sample by sample, while the weights from WeightsOf glide between frames. The
 * filter's state and the noise belong to a single call. LogAmplitude measures loudness on the
 * filter's own warped frequency scale.
 */
#include "authoring/voice/vocoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "authoring/audio/filters.h"

namespace lyrabee::authoring {
namespace {

using Spectrum = std::array<float, Frame::kCoefficients>;

constexpr float kWarp = 0.42F;        // the mel scale that the voices were trained on
constexpr float kSharpening = 1.28F;  // statistical voices come out muffled without it

/// A mel log spectrum approximation filter: exp() of the cepstrum, as a Pade series of warped delay lines.
class SpectrumFilter {
 public:
  // Must run once for each sample, in order. One series applies weights[1], a second the weights
  // from 2 up; weights[0] is the gain, which Vocode applies.
  float Step(float input, const Spectrum& weights) {
    Lanes first{};
    for (int k = 0; k < kOrder; ++k) {
      tilt_delay_[k] = (1 - kWarp * kWarp) * tilt_input_[k] + kWarp * tilt_delay_[k];
      first[k] = tilt_delay_[k] * weights[1];
    }
    const float tilted = Close(input, first, tilt_input_);

    Lanes rest{};
    for (int k = 0; k < kLanes; ++k)
      delays_[1][k] = (1 - kWarp * kWarp) * rest_input_[k] + kWarp * delays_[1][k];
    Lanes before = delays_[1];
    // Entry i still holds tap i - 1 of the previous sample, and entry i + 1 its tap i. Storing the
    // current tap one entry up shifts the line for the next call, which is why there is one entry
    // more than coefficients.
    for (int i = 2; i < Frame::kCoefficients; ++i) {
      Lanes now;
      for (int k = 0; k < kLanes; ++k) now[k] = delays_[i][k] + kWarp * (delays_[i + 1][k] - before[k]);
      for (int k = 0; k < kLanes; ++k) rest[k] += now[k] * weights[i];
      delays_[i] = before;
      before = now;
    }
    delays_.back() = before;
    return Close(tilted, rest, rest_input_);
  }

 private:
  static constexpr int kOrder = 5;
  static constexpr int kLanes = 8;  // the series' terms run side by side in vector registers
  using Lanes = std::array<float, kLanes>;

  /// Sums the series' terms, and sets each term's input for the next sample.
  static float Close(float input, const Lanes& terms, Lanes& next) {
    constexpr std::array<float, kOrder> kPade{0.4999391F, 0.1107098F, 0.01369984F, 9.564853e-4F,
                                              3.041721e-5F};
    float output = 0;
    for (int k = 0; k < kOrder; ++k) {
      const float term = terms[k] * kPade[k];
      // The alternating signs feed back the denominator P(-x), and the plain sum is the numerator
      // P(x); their quotient approximates exp(x).
      input += k % 2 == 0 ? term : -term;
      output += term;
      if (k + 1 < kOrder) next[k + 1] = terms[k];
    }
    next[0] = input;
    return output + input;
  }

  Lanes tilt_input_{};
  Lanes tilt_delay_{};
  Lanes rest_input_{};
  std::array<Lanes, Frame::kCoefficients + 1> delays_{};
};

/// The filter's weights for a frame, its formants sharpened at an unchanged loudness.
Spectrum WeightsOf(Frame frame) {
  const float amplitude = LogAmplitude(frame);
  Spectrum& weights = frame.spectrum;
  for (int i = 2; i < Frame::kCoefficients; ++i) weights[i] *= kSharpening;
  // The gain is a log, so adding the difference restores the loudness. This must precede the next
  // loop, which turns the cepstrum that LogAmplitude measures into filter weights.
  weights[0] += amplitude - LogAmplitude(frame);
  // Runs downwards because each weight needs its converted upper neighbour: 0.2 below 0.1 becomes
  // 0.2 - 0.42 * 0.1 = 0.158.
  for (int i = Frame::kCoefficients - 2; i >= 0; --i) weights[i] -= kWarp * weights[i + 1];
  return weights;
}

constexpr int kBandTaps = 33;
using Taps = std::array<float, kBandTaps>;

/// A filter that passes each band by its share, delayed by a fraction of a sample.
Taps BandFilter(const std::array<float, Frame::kBands>& shares, double delay) {
  constexpr std::array<double, Frame::kBands> kTops{1 / 8.0, 2 / 8.0, 4 / 8.0, 6 / 8.0, 0.98};
  Taps taps{};
  for (int i = 0; i < kBandTaps; ++i) {
    // The tiny offset avoids 0 / 0 at the middle tap.
    const double x = std::numbers::pi * (i - (kBandTaps - 1) / 2.0 - delay) + 1e-9;
    double sum = 0;
    for (int band = 0; band < Frame::kBands; ++band) {
      // Each low-pass up to a band's top carries only the drop to the next share, so the sum
      // passes a band by its own share.
      const float above = band + 1 < Frame::kBands ? shares[band + 1] : 0;
      sum += (shares[band] - above) * std::sin(kTops[band] * x) / x;
    }
    taps[i] = static_cast<float>(sum * (0.5 + 0.5 * std::cos(2 * x / (kBandTaps + 1))));
  }
  return taps;
}

/// What the throat sends into the mouth: a pulse each period where a band is voiced, and breath where not.
Samples Excitation(const Frames& frames, int hop) {
  constexpr float kUnitPower = std::numbers::sqrt3_v<float>;
  const double rate = hop * kFramesPerSecond;
  Samples source(frames.size() * hop + kBandTaps);
  const auto add = [&source](std::size_t at, const Taps& taps, float gain) {
    for (int i = 0; i < kBandTaps; ++i) source[at + i] += gain * taps[i];
  };
  Noise noise;
  double phase = 1;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const Frame& frame = frames[f];
    std::array<float, Frame::kBands> breath{};
    for (int b = 0; b < Frame::kBands; ++b) breath[b] = frame.pitch > 0 ? 1 - frame.voicing[b] : 1;
    const Taps breath_taps = BandFilter(breath, 0);
    const double step = frame.pitch / rate;
    for (std::size_t at = f * hop; at < (f + 1) * hop; ++at) {
      add(at, breath_taps, kUnitPower * noise.Next());
      phase += step;
      if (step == 0 || phase < 1) continue;
      phase -= 1;
      // The remainder tells how long ago the pulse was due: at step 0.01, a phase of 1.004 leaves
      // 0.004, so it moves 0.4 of a sample earlier. The gain evens out power across pitches: a
      // period of 160 samples gets a gain of the square root of 160.
      add(at, BandFilter(frame.voicing, -std::min(phase / step, 1.0)),
          static_cast<float>(1 / std::sqrt(step)));
    }
  }
  source.erase(source.begin(), source.begin() + kBandTaps / 2);
  return source;
}

}  // namespace

int FrameCount(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

float LogAmplitude(const Frame& frame) {
  constexpr int kPoints = 48;
  static const auto kCosines = [] {
    std::array<Spectrum, kPoints> cosines{};
    for (int point = 0; point < kPoints; ++point) {
      const double angle = std::numbers::pi * (point + 0.5) / kPoints;
      const double warped = angle + 2 * std::atan2(kWarp * std::sin(angle), 1 - kWarp * std::cos(angle));
      for (int i = 0; i < Frame::kCoefficients; ++i)
        cosines[point][i] = static_cast<float>(std::cos(i * warped));
    }
    return cosines;
  }();
  float power = 0;
  for (const Spectrum& cosines : kCosines) {
    // With only spectrum[0] = g, each point adds exp(2g) and the result is g. Adding d to
    // spectrum[0] raises the result by d, which WeightsOf relies on.
    power += std::exp(2 * std::inner_product(cosines.begin(), cosines.end(), frame.spectrum.begin(), 0.0F));
  }
  return std::log(power / kPoints) / 2;
}

// Needs at least one frame. Place 2.25 is three quarters frame 2 and one quarter frame 3; places
// outside are clamped, and voicing comes from the earlier frame.
Frame FrameAt(const Frames& frames, double place) {
  place = std::clamp(place, 0.0, static_cast<double>(frames.size() - 1));
  const auto index = static_cast<std::size_t>(place);
  const auto share = static_cast<float>(place - std::floor(place));
  Frame frame = frames[index];
  const Frame& next = frames[std::min(index + 1, frames.size() - 1)];
  for (int i = 0; i < Frame::kCoefficients; ++i)
    frame.spectrum[i] += share * (next.spectrum[i] - frame.spectrum[i]);
  // A blend towards 0 would give a false low note, so beside a whisper the pitch stays as it is.
  if (frame.pitch > 0 && next.pitch > 0) frame.pitch += share * (next.pitch - frame.pitch);
  return frame;
}

Samples Vocode(const Frames& frames, Voice voice) {
  constexpr float kFullScale = 32768;
  if (frames.empty()) return {};
  const int hop = TraitsOf(voice).hop;
  Samples sound = Excitation(frames, hop);
  sound.resize(frames.size() * hop);

  SpectrumFilter filter;
  Spectrum weights = WeightsOf(frames.front());
  auto sample = sound.begin();
  for (const Frame& frame : frames) {
    Spectrum glide = WeightsOf(frame);
    for (int i = 0; i < Frame::kCoefficients; ++i)
      glide[i] = (glide[i] - weights[i]) / static_cast<float>(hop);
    for (int n = 0; n < hop; ++n, ++sample) {
      *sample = filter.Step(*sample * std::exp(weights[0]), weights) / kFullScale;
      for (int i = 0; i < Frame::kCoefficients; ++i) weights[i] += glide[i];
    }
  }
  // A hop of 96 makes 19200 samples a second where 80 makes 16000, so the same weights put
  // formants 1.2 times higher. Pitch does not move, because Excitation counts it at that rate.
  return Resample(sound, static_cast<double>(hop) * kFramesPerSecond / kSampleRate);
}

}  // namespace lyrabee::authoring
