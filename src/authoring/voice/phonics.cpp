#include "authoring/voice/phonics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace lyrabee::authoring {
namespace {

constexpr Delivery kTeacher{.voice = Voice::kMan, .pace = 0.9};
constexpr double kHoldAlone = 0.42;
constexpr double kHoldInWord = 0.28;

/// Raw phones give the synthesiser only blips, so a sound is cut from a made-up word that carries it.
Speech Carrier(const Phones& phones) { return Articulate("word.", kTeacher, {{"word", phones}}); }

/// Appends the part of `phone` between the shares `from` and `to`, made to last `seconds`.
void Take(Frames& frames, const Speech& speech, const Speech::Phone& phone, double from, double to,
          double seconds) {
  const int count = FrameCount(seconds);
  for (int i = 0; i < count; ++i) {
    const double share = std::lerp(from, to, static_cast<double>(i) / count);
    frames.push_back(FrameAt(speech.frames, std::lerp(phone.begin, phone.end - 1, share)));
  }
}

double LengthOf(const Speech::Phone& phone) {
  return static_cast<double>(phone.end - phone.begin) / kFramesPerSecond;
}

/// Gives the voiced frames the gentle fall of a statement, whatever the carrier's melody was.
void Intone(Frames& frames) {
  const float pitch = TraitsOf(kTeacher.voice).pitch;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(frames.size());
    if (frames[i].pitch > 0) frames[i].pitch = pitch * (1.12F - 0.22F * share * share);
  }
}

Frames VowelFrames(const std::string& vowel, double hold) {
  const Speech speech = Carrier({"hh", vowel == "ax" ? "ah" : vowel, "d"});
  Frames frames;
  Take(frames, speech, speech.phones[1], 0.15, 0.8, hold);
  for (Frame& frame : frames) frame.pitch = 1;
  return frames;
}

/// Makes a frame of a held consonant plainly a hiss or a hum; `Intone` sets the pitch afterwards.
void Sustain(Frame& frame, const std::string& phone) {
  constexpr float kMoreHum = 0.45F;  // with no vowel beside it, the voice is all that tells z from s
  frame.pitch = IsVoiceless(phone) ? 0 : 1;
  if (phone != "z" && phone != "zh") return;
  frame.spectrum[1] += kMoreHum;
  frame.spectrum[2] += kMoreHum;
}

/// Consonants that only end syllables: "ng", "nd", "x".
bool EndsSyllables(const Phones& phones) {
  return phones[0] == "ng" || phones == Phones{"k", "s"} ||
         (phones.size() > 1 && (phones[0] == "n" || phones[0] == "m" || phones[0] == "l"));
}

Frames ConsonantFrames(const Phones& phones, double hold) {
  const bool ending = EndsSyllables(phones);
  Phones carrier = phones;
  carrier.insert(ending ? carrier.begin() : carrier.end(), ending ? "ih" : "ah");
  const Speech speech = Carrier(carrier);

  Frames frames;
  for (const Speech::Phone& phone : speech.phones) {
    if (IsVowel(phone.name)) continue;
    const std::size_t start = frames.size();
    if (CanBeHeld(phone.name)) {
      Take(frames, speech, phone, 0.35, 0.7, phones.size() == 1 ? hold : hold / 2);
      for (std::size_t i = start; i < frames.size(); ++i) Sustain(frames[i], phone.name);
    } else {
      Take(frames, speech, phone, 0, 1, phone.name == "hh" ? hold / 2 : LengthOf(phone));
    }
  }
  // A stop is heard only as it opens into something: a puff of breath, or the least of a vowel.
  if (!ending && (phones.size() > 1 || !CanBeHeld(phones.back()))) {
    const bool whispered = IsVoiceless(phones.back());
    const Speech::Phone& vowel = speech.phones.back();
    const double length = whispered ? 0.06 : 0.12;
    const std::size_t start = frames.size();
    Take(frames, speech, vowel, 0, std::min(length / LengthOf(vowel), 0.6), length);
    for (std::size_t i = start; whispered && i < frames.size(); ++i) {
      frames[i].pitch = 0;
      frames[i].spectrum[0] -= 1.2F;
    }
  }
  return frames;
}

Samples SayPhones(const Phones& phones, double hold) {
  constexpr double kBreathGain = -5;  // a hiss as strong as a vowel would be harsh
  if (phones.size() > 1 && std::ranges::any_of(phones, IsVowel))
    return Render(Carrier(phones), kTeacher.voice);
  Frames frames = IsVowel(phones[0]) ? VowelFrames(phones[0], hold) : ConsonantFrames(phones, hold);
  Intone(frames);
  Samples sound = Vocode(frames, kTeacher.voice);
  Fade(sound, IsVowel(phones[0]) || CanBeHeld(phones[0]) ? 0.03 : 0.005, 0.05);
  Level(sound, std::ranges::all_of(phones, IsVoiceless) ? kBreathGain : 0);
  return sound;
}

/// The pieces that a word is sounded out in.
std::vector<Phones> PiecesOf(const Speech& word) {
  constexpr std::size_t kMostSingleSounds = 5;
  const auto syllables = std::ranges::count_if(word.phones, &Speech::Phone::starts_syllable);
  const bool by_syllable = word.phones.size() > kMostSingleSounds && syllables > 1;
  std::vector<Phones> pieces;
  for (const Speech::Phone& phone : word.phones) {
    // "ar", "or" and "air" are taught as one sound each.
    const bool colours = phone.name == "r" && !phone.starts_syllable && IsVowel(pieces.back().back());
    if (by_syllable ? phone.starts_syllable : !colours) pieces.emplace_back();
    pieces.back().push_back(phone.name == "ax" ? "ah" : phone.name);
  }
  return pieces;
}

void Append(Samples& sound, const Samples& more, double gap) { MixInto(sound, more, Seconds(sound) + gap); }

}  // namespace

Samples SayPhoneme(const Phones& phones) {
  Samples sound;
  Append(sound, SayPhones(phones, kHoldAlone), 0.04);
  AppendSilence(sound, 0.15);
  return sound;
}

Samples SayLetters(const std::string& letters) {
  Samples sound;
  for (const char letter : letters) {
    if (letter == ' ') AppendSilence(sound, 0.3);
    if (std::isalpha(static_cast<unsigned char>(letter)) == 0) continue;
    Append(sound, Say({letter, '.'}, kTeacher, {{"a", {"ey"}}}), 0);
  }
  return sound;
}

Samples SoundOut(const std::string& word, const Pronunciations& said) {
  constexpr double kGap = 0.2;
  const Speech speech = ArticulateWord(word, said);
  Samples sound;
  for (const Phones& piece : PiecesOf(speech))
    Append(sound, SayPhones(piece, kHoldInWord), sound.empty() ? 0.04 : kGap);
  Append(sound, Render(speech, kTeacher.voice), 2 * kGap);
  return sound;
}

Speech ArticulateWord(const std::string& word, const Pronunciations& said) {
  return Articulate(word + '.', kTeacher, said);
}

Samples SayWord(const std::string& word, const Pronunciations& said) {
  return Render(ArticulateWord(word, said), kTeacher.voice);
}

Phones PhonesOfWord(const std::string& word, const Pronunciations& said) {
  Phones phones;
  for (const Speech::Phone& phone : ArticulateWord(word, said).phones) phones.push_back(phone.name);
  return phones;
}

}  // namespace lyrabee::authoring
