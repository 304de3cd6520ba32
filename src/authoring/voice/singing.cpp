#include "authoring/voice/singing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <span>

#include "base/text.h"

namespace lyrabee::authoring {
namespace {

using PhoneSpan = std::span<const Speech::Phone>;

constexpr float kSungAmplitude = 8.3F;  // weak syllables are sung as fully as strong ones
constexpr float kDiction = 0.4F;        // and whispered sounds more strongly, to carry over the band
constexpr float kSilent = -5;           // a log gain far below hearing
constexpr int kAttackFrames = 8;
constexpr int kReleaseFrames = 10;

int LengthOf(PhoneSpan phones) {
  int frames = 0;
  for (const Speech::Phone& phone : phones) frames += phone.end - phone.begin;
  return frames;
}

/// The frames of one line, laid down from left to right.
class Singer {
 public:
  explicit Singer(const Speech& speech) : speech_(speech) {}

  /// The consonants squeezed into `count` frames.
  void Consonants(PhoneSpan phones, int count, float pitch) {
    Frames spoken;
    for (const Speech::Phone& phone : phones) {
      spoken.insert(spoken.end(), speech_.frames.begin() + phone.begin, speech_.frames.begin() + phone.end);
    }
    for (int i = 0; i < count && !spoken.empty(); ++i) {
      Frame frame = FrameAt(spoken, static_cast<double>(i * spoken.size()) / count);
      if (frame.pitch == 0) frame.spectrum[0] += kDiction;
      Add(frame, pitch);
    }
  }

  /// The phone enters and leaves as spoken, and dwells on its core between.
  void Hold(const Speech::Phone& phone, int count, float pitch) {
    const double spoken = phone.end - phone.begin;
    const double attack = std::min(spoken * 0.35, count * 0.35);
    const double release = std::min(spoken * 0.45, count * 0.4);
    for (int i = 0; i < count; ++i) {
      double share = std::lerp(0.35, 0.55, (i - attack) / (count - attack - release));
      if (i < attack) share = 0.35 * i / attack;
      if (i > count - release) share = 1 - 0.45 * (count - i) / release;
      Frame frame = FrameAt(speech_.frames, phone.begin + share * (spoken - 1));
      const float fullness = std::min(
          {1.0F, static_cast<float>(i + 1) / kAttackFrames, static_cast<float>(count - i) / kReleaseFrames});
      if (IsVoiceless(phone.name)) {
        frame.pitch = 0;
      } else {
        frame.spectrum[0] += 0.8F * fullness * (kSungAmplitude - LogAmplitude(frame));
        for (float& band : frame.voicing) band += 0.6F * fullness * (1 - band);
        if (frame.pitch == 0) frame.pitch = pitch;
      }
      Add(frame, pitch * Vibrato(i));
    }
  }

  void Rest(int count) {
    if (frames_.empty()) return;
    Frame frame = frames_.back();
    for (int i = 0; i < count; ++i) {
      frame.spectrum[0] = std::max(frame.spectrum[0] - 0.5F, kSilent);
      frames_.push_back(frame);
    }
  }

  const Frames& Sung() const { return frames_; }

 private:
  static float Vibrato(int frame) {
    constexpr double kRate = 5.5;
    constexpr double kDepth = 0.01;
    const double time = static_cast<double>(frame) / kFramesPerSecond;
    const double onset = std::clamp((time - 0.15) / 0.2, 0.0, 1.0);
    return static_cast<float>(1 + kDepth * onset * std::sin(2 * std::numbers::pi * kRate * time));
  }

  void Add(Frame frame, float pitch) {
    constexpr float kGlide = 0.3F;  // a voice slides to its next note
    if (pitch > 0) {
      pitch_ = pitch_ == 0 ? pitch : pitch_ + kGlide * (pitch - pitch_);
      if (frame.pitch > 0) frame.pitch = pitch_;
    }
    frames_.push_back(frame);
  }

  const Speech& speech_;
  Frames frames_;
  float pitch_ = 0;
};

/// What a note is sung on: a vowel, or the consonant before it where that is the sound being taught.
struct Core {
  std::size_t phone;
  std::size_t next;  ///< the first phone that follows the note
  bool clipped = false;
};

std::vector<Core> CoresOf(const Lyric& lyric, const Speech& speech) {
  std::vector<Core> cores;
  for (std::size_t i = 0; i < speech.phones.size(); ++i) {
    if (!IsVowel(speech.phones[i].name)) continue;
    const bool bare = lyric.consonants.contains(speech.phones[i].word);
    const bool held = bare && CanBeHeld(speech.phones[i - 1].name);
    cores.push_back({.phone = held ? i - 1 : i, .next = i + 1, .clipped = bare && !held});
  }
  return cores;
}

}  // namespace

Speech Articulate(const Lyric& lyric, Voice voice) {
  std::vector<std::string> words = lyric.words;
  for (std::string& word : words) {
    std::erase_if(word, [](unsigned char c) { return std::isalpha(c) == 0 && c != '\'' && c != '-'; });
  }
  return Articulate(text::Join(words, " "), {.voice = voice}, lyric.said);
}

void Sing(Samples& track, const Lyric& lyric, const Speech& speech, const std::vector<SungNote>& notes,
          Voice voice) {
  constexpr int kClippedFrames = 26;
  constexpr int kLongestRapped = 60;
  const PhoneSpan phones = speech.phones;
  const std::vector<Core> cores = CoresOf(lyric, speech);
  Singer singer(speech);
  const PhoneSpan opening = phones.first(cores[0].phone);
  const int lead_in = std::min(LengthOf(opening), FrameCount(0.16));
  singer.Consonants(opening, lead_in, notes[0].pitch);

  for (std::size_t i = 0; i < cores.size(); ++i) {
    // The consonants up to the next vowel take the end of this note, so that the next starts on its beat.
    const std::size_t until = i + 1 < cores.size() ? cores[i + 1].phone : phones.size();
    const PhoneSpan between = phones.subspan(cores[i].next, until - cores[i].next);
    const int span = FrameCount(notes[i].end) - FrameCount(notes[i].start);
    const int consonants = std::min(LengthOf(between), span / 2);
    int held = span - consonants;
    if (cores[i].clipped) held = std::min(held, kClippedFrames);
    if (notes[i].pitch == 0 && i + 1 == cores.size()) held = std::min(held, kLongestRapped);
    singer.Hold(phones[cores[i].phone], held, notes[i].pitch);
    if (cores[i].clipped) singer.Rest(span - consonants - held);
    singer.Consonants(between, consonants, notes[i].pitch);
  }
  singer.Rest(kReleaseFrames);

  Samples sound = Vocode(singer.Sung(), voice);
  Fade(sound, 0.01, 0.02);
  MixInto(track, sound, notes[0].start - static_cast<double>(lead_in) / kFramesPerSecond);
}

}  // namespace lyrabee::authoring
