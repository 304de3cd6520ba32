/*
 * Turns text into frames and timed phones with Flite's statistical models, and frames into samples
 * with the vocoder. Articulate does the Flite part under a lock: Synthesise runs the models,
 * FramesOf and PhonesOf copy out what they made, and MendVoicing corrects the copies. The
 * resulting Speech holds nothing of Flite's. Seconds and Render cut it to the same SoundingFrames,
 * so the stated length matches the sound.
 */
#include "authoring/voice/speech.h"

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <utility>

#include "base/text.h"

extern "C" {
#include <flite/cst_cg.h>
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace lyrabee::authoring {
namespace {

constexpr double kStretch = 1.2;      // the speakers' own pace is too quick for a learner
constexpr float kLiveliness = 1.25F;  // and their melody too flat for a child
constexpr double kMargin = 0.06;      // a sound starts and dies away inside the pauses around it

using Utterance = std::unique_ptr<cst_utterance, decltype(&delete_utterance)>;
using Track = std::unique_ptr<cst_track, decltype(&delete_track)>;

/// Flite's speaker, told to stop as soon as it has the frames: the sound is made by our vocoder.
cst_voice* Prepare(cst_voice* speaker) {
  cst_audio_streaming_info* streaming = new_audio_streaming_info();
  streaming->min_buffsize = 1;
  streaming->asc = [](const cst_wave*, int, int, int, cst_audio_streaming_info*) {
    return CST_AUDIO_STREAM_STOP;
  };
  feat_set(speaker->features, "streaming_info", audio_streaming_info_val(streaming));
  return speaker;
}

cst_voice* SpeakerOf(Voice voice) {
  // Statics are set up in order on the first call, so Flite is initialised before its speakers are
  // registered.
  [[maybe_unused]] static const int kStarted = flite_init();
  static cst_voice* const kMale = Prepare(register_cmu_us_rms(nullptr));
  static cst_voice* const kFemale = Prepare(register_cmu_us_slt(nullptr));
  return TraitsOf(voice).female ? kFemale : kMale;
}

/// Phones as Flite's lexicon lists them, every vowel with its stress digit.
cst_val* LexiconEntry(Phones phones) {
  // With no "1" given, the flag starts out false and the first vowel takes the stress: k ae t
  // becomes k ae1 t, and later vowels get 0. With one given it starts out true, and the vowels
  // marked here get 0.
  bool stressed = std::ranges::any_of(phones, [](const std::string& phone) { return phone.ends_with('1'); });
  cst_val* entry = nullptr;
  for (std::string& phone : phones) {
    if (IsVowel(phone)) phone += std::exchange(stressed, true) ? '0' : '1';
    entry = cons_val(string_val(phone.c_str()), entry);
  }
  return val_reverse(entry);
}

Utterance Synthesise(const std::string& words, const Delivery& delivery, const Pronunciations& said) {
  Utterance utterance(new_utterance(), delete_utterance);
  utt_set_input_text(utterance.get(), words.c_str());
  utt_init(utterance.get(), SpeakerOf(delivery.voice));
  // The stretch is the inverse of the pace: 1.2 at pace 1, 0.8 at pace 1.5.
  feat_set_float(utterance->features, "duration_stretch", static_cast<float>(kStretch / delivery.pace));
  // Tokenising is a step of its own, so that the tokens can be numbered and given phones before
  // the rest of synthesis reads them.
  default_tokenization(utterance.get());
  int index = 0;
  for (cst_item* token = relation_head(utt_relation(utterance.get(), "Token")); token != nullptr;
       token = item_next(token)) {
    item_set_int(token, "index", index++);
    const auto entry = said.find(text::ToLower(item_name(token)));
    if (entry != said.end()) item_set(token, "phones", LexiconEntry(entry->second));
  }
  utt_synth_tokens(utterance.get());
  return utterance;
}

Frames FramesOf(const cst_utterance& utterance, Voice voice) {
  cst_cg_db* model = val_cg_db(feat_val(utterance.features, "cg_db"));
  const Track smooth(mlpg(val_track(feat_val(utterance.features, "param_track")), model), delete_track);
  const cst_track* strengths = val_track(feat_val(utterance.features, "str_track"));
  Frames frames(smooth->num_frames);
  for (int i = 0; i < smooth->num_frames; ++i) {
    // Column 0 is pitch, and the spectrum follows it. The ratio to the speaker's mean is raised to
    // 1.25 and applied to the voice's own pitch: 10% above the mean gives the man about 122 Hz
    // instead of 119. Zero stays zero, so unvoiced frames remain unvoiced.
    const float pitch = std::max(smooth->frames[i][0], 0.0F);
    frames[i].pitch = TraitsOf(voice).pitch * std::pow(pitch / model->f0_mean, kLiveliness);
    std::copy_n(smooth->frames[i] + 1, Frame::kCoefficients, frames[i].spectrum.begin());
    std::copy_n(strengths->frames[i], Frame::kBands, frames[i].voicing.begin());
  }
  return frames;
}

std::vector<Speech::Phone> PhonesOf(const cst_utterance& utterance, int frame_count) {
  std::vector<Speech::Phone> phones;
  int end = 0;
  for (const cst_item* segment = relation_head(utt_relation(&utterance, "Segment")); segment != nullptr;
       segment = item_next(segment)) {
    // Each phone begins where the last segment ended. Pauses are skipped only after they have
    // moved that boundary: a pause ending at 0.2 s and a phone ending at 0.275 s give the phone
    // frames 40 to 55. The cap keeps ranges inside the frames.
    const int begin = std::exchange(end, std::min(FrameCount(item_feat_float(segment, "end")), frame_count));
    const cst_item* in_syllable = item_as(segment, "SylStructure");
    if (in_syllable == nullptr) continue;
    phones.push_back({.name = item_name(segment),
                      .begin = begin,
                      .end = end,
                      .word = ffeature_int(in_syllable, "parent.parent.R:Token.parent.index"),
                      .stressed = ffeature_int(in_syllable, "parent.stress") == 1,
                      .starts_syllable = item_prev(in_syllable) == nullptr});
  }
  return phones;
}

/// The models hum through s and k and whisper through z and v, which blurs "sip" and "zip", "fan" and "van".
void MendVoicing(Speech& speech, float pitch) {
  constexpr float kMoreHum = 0.4F;
  for (const Speech::Phone& phone : speech.phones) {
    for (int i = phone.begin + 1; i < phone.end - 1; ++i) {
      Frame& frame = speech.frames[i];
      if (IsVoiceless(phone.name)) frame.pitch = 0;
      if (!IsBuzz(phone.name)) continue;
      if (frame.pitch == 0) frame.pitch = 0.9F * pitch;
      frame.voicing[0] = 1;
      frame.spectrum[1] += kMoreHum;
    }
  }
}

// Takes 12 frames before the first phone and 24 after the last, as far as they exist: phones over
// 40 to 100 give 28 to 124. No phones give an empty range.
std::pair<int, int> SoundingFrames(const Speech& speech) {
  if (speech.phones.empty()) return {};
  return {
      std::max(speech.phones.front().begin - FrameCount(kMargin), 0),
      std::min(speech.phones.back().end + FrameCount(2 * kMargin), static_cast<int>(speech.frames.size()))};
}

}  // namespace

Speech Articulate(const std::string& words, const Delivery& delivery, const Pronunciations& said) {
  static std::mutex flite;  // its values are shared and counted without atomics
  const std::lock_guard lock(flite);
  // Declared after the lock, so it is freed while the lock is still held.
  const Utterance utterance = Synthesise(words, delivery, said);
  Speech speech;
  // Without a track there are no frames to copy; the empty Speech lasts 0 seconds.
  if (feat_present(utterance->features, "param_track") == 0) return speech;
  speech.frames = FramesOf(*utterance, delivery.voice);
  speech.phones = PhonesOf(*utterance, static_cast<int>(speech.frames.size()));
  MendVoicing(speech, TraitsOf(delivery.voice).pitch);
  return speech;
}

double Seconds(const Speech& speech) {
  const auto [begin, end] = SoundingFrames(speech);
  return static_cast<double>(end - begin) / kFramesPerSecond;
}

Samples Render(const Speech& speech, Voice voice) {
  const auto [begin, end] = SoundingFrames(speech);
  Samples sound = Vocode({speech.frames.begin() + begin, speech.frames.begin() + end}, voice);
  Fade(sound, kMargin / 2, kMargin);
  Level(sound);
  return sound;
}

Samples Say(const std::string& words, const Delivery& delivery, const Pronunciations& said) {
  return Render(Articulate(words, delivery, said), delivery.voice);
}

}  // namespace lyrabee::authoring
