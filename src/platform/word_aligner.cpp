#include "platform/word_aligner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <mutex>

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>

#include "base/text.h"
#include "platform/pooled_threads.h"

namespace lyrabee::platform {
namespace {

constexpr std::array kPhones = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D", "DH", "EH", "ER", "EY",
                                "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M", "N",  "NG", "OW", "OY",
                                "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V", "W",  "Y",  "Z",  "ZH"};
constexpr const char* kSilence = "<sil>";
constexpr const char* kSearchName = "line";
constexpr const char* kFreeSearchName = "phones";

// In nats. The dearer a phone outside the line, the more readily speech is taken for the line's words.
constexpr double kSilenceCost = 5;
constexpr double kOtherPhoneCost = 45;

// A jump past more words at once is seldom needed (it passes through a word heard badly instead), and each
// one more costs every frame a share of the search.
constexpr int kWordsSkipped = 2;

/// How far behind the best path, as a share of its likelihood, a path may fall and still be followed: within
/// a phone, into the next phone, and into the next word.
struct Beams {
  const char* path;
  const char* phone;
  const char* word;
};
// The line's grammar lets the search prune well, so that wide beams cost little: they keep near to the
// alignment that a search without pruning would find, and give fewer chance matches in other lines.
constexpr Beams kLineBeams = {"1e-80", "1e-80", "1e-40"};
// In the loop over phones every phone is a word that every phone may follow, and as wide beams there keep
// far more paths alive than they find use for. These find nearly the same costs (a line's match moves by a
// hundredth or more in one line of three hundred, by seven hundredths at most), and the search then takes
// less time than the line's, which the two wait for together.
constexpr Beams kFreeBeams = {"1e-40", "1e-40", "1e-10"};

// Of each codebook, only the nearest few densities count: the rest add little but time.
constexpr const char* kGaussiansAFrame = "4";

// The decoder counts in logarithms to the base 1.0001, and drops ten bits of its acoustic scores.
constexpr double kNatsPerAcousticUnit = 0.0001 * 1024;

}  // namespace

struct WordAligner::Decoder {
  ~Decoder() { ps_free(recogniser); }

  static std::unique_ptr<Decoder> Make(const std::string& model_folder, int frames_a_second,
                                       const Beams& beams) {
    const std::string frame_rate = std::to_string(frames_a_second);
    // Every sound unit is scored in every frame, so that both searches measure their costs from the same
    // best unit, and the gap between them is the gap between their paths.
    // clang-format off
    cmd_ln_t* options = cmd_ln_init(nullptr, ps_args(), TRUE,
        "-hmm", model_folder.c_str(), "-remove_silence", "no", "-cmn", "batch", "-bestpath", "no", "-fsgusefiller", "no", "-wip", "1",
        "-beam", beams.path, "-pbeam", beams.phone, "-wbeam", beams.word, "-maxhmmpf", "-1", "-compallsen", "yes", "-topn", kGaussiansAFrame, "-frate", frame_rate.c_str(), nullptr);
    // clang-format on
    auto decoder = std::make_unique<Decoder>();
    decoder->recogniser = ps_init(options);
    cmd_ln_free_r(options);
    if (decoder->recogniser == nullptr) return nullptr;
    return decoder;
  }

  /// Puts the sound into the decoder's dictionary, under a name of its own, and returns that name.
  std::string Learn(const std::string& tag, const Pronunciation& phones) const {
    std::string name = tag + ":" + text::Join(phones, "_");
    if (char* known = ps_lookup_word(recogniser, name.c_str())) {
      ckd_free(known);
    } else {
      ps_add_word(recogniser, name.c_str(), text::Join(phones, " ").c_str(), FALSE);
    }
    return name;
  }

  /// Returns what each name in the grammar means.
  ///
  /// Other speech and silence may come before the first word and after each: their loops sit on the states
  /// after the words. Free jumps lead from there into the next few words, from the start into any word, and
  /// from anywhere to the end, so that words may be missing. Had the loops been on the states before the
  /// words, all those after the place reached would have scored alike and none could have been pruned: a
  /// long line took seconds. Here a loop carries only the hypothesis that its word was the last one heard.
  std::map<std::string, HeardSpan> ListenFor(const std::vector<std::vector<Pronunciation>>& words) const {
    const int count = static_cast<int>(words.size());
    const auto after = [](int word) { return 2 * word; };       // After word - 1, so 0 is the start.
    const auto before = [](int word) { return 2 * word + 1; };  // On the way into word.
    const int end = after(count) + 1;
    fsg_model_t* grammar = fsg_model_init(kSearchName, ps_get_logmath(recogniser), 1, end + 1);
    grammar->start_state = after(0);
    grammar->final_state = end;
    std::map<std::string, HeardSpan> meanings;

    for (int i = 0; i <= count; ++i) {
      const int reach = i == 0 ? count : std::min(count, i + kWordsSkipped + 1);
      for (int later = i; later < reach; ++later)
        fsg_model_null_trans_add(grammar, after(i), before(later), 0);
      fsg_model_null_trans_add(grammar, after(i), end, 0);
      if (i == count) break;
      for (const Pronunciation& phones : words[static_cast<std::size_t>(i)]) {
        const std::string name = Learn(std::to_string(i), phones);
        meanings[name] = {.kind = HeardSpan::Kind::kWord, .word = static_cast<std::size_t>(i)};
        fsg_model_trans_add(grammar, before(i), after(i + 1), 0, fsg_model_word_add(grammar, name.c_str()));
      }
    }

    const auto add_filler = [&](const std::string& name, HeardSpan::Kind kind, double cost) {
      meanings[name] = {.kind = kind};
      // As fillers, the decoder spares them its search over neighbouring phones, which would take seconds.
      for (int i = 0; i <= count; ++i) {
        fsg_model_add_silence(grammar, name.c_str(), after(i), static_cast<float32>(std::exp(-cost)));
      }
    };
    add_filler(kSilence, HeardSpan::Kind::kSilence, kSilenceCost);
    for (const char* phone : kPhones) {
      add_filler(Learn("other", {phone}), HeardSpan::Kind::kOtherSpeech, kOtherPhoneCost);
    }

    ps_unset_search(recogniser, kSearchName);
    const bool accepted =
        ps_set_fsg(recogniser, kSearchName, grammar) >= 0 && ps_set_search(recogniser, kSearchName) >= 0;
    fsg_model_free(grammar);
    if (!accepted) meanings.clear();
    return meanings;
  }

  /// A grammar in which any phone or silence may follow any other at no cost: what the model hears with no
  /// line to follow. Its phones are words, so that the model hears each in the context of its neighbours, as
  /// it hears those of the line's words.
  bool LoopOverPhones() const {
    fsg_model_t* grammar = fsg_model_init(kFreeSearchName, ps_get_logmath(recogniser), 1, 2);
    grammar->start_state = 0;
    grammar->final_state = 1;
    fsg_model_null_trans_add(grammar, 0, 1, 0);
    fsg_model_add_silence(grammar, kSilence, 0, 1);
    for (const char* phone : kPhones) {
      fsg_model_trans_add(grammar, 0, 0, 0, fsg_model_word_add(grammar, Learn("free", {phone}).c_str()));
    }
    const bool accepted = ps_set_fsg(recogniser, kFreeSearchName, grammar) >= 0 &&
                          ps_set_search(recogniser, kFreeSearchName) >= 0;
    fsg_model_free(grammar);
    return accepted;
  }

  /// Runs the search that is set over the sound.
  void Decode(std::span<const std::int16_t> samples) const {
    ps_start_stream(recogniser);
    ps_start_utt(recogniser);
    ps_process_raw(recogniser, samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(recogniser);
  }

  /// What each frame costs when the model may hear any phones in any order.
  std::vector<double> FreeCosts(std::span<const std::int16_t> samples) const {
    Decode(samples);
    std::vector<double> costs(static_cast<std::size_t>(std::max(0, ps_get_n_frames(recogniser))));
    for (ps_seg_t* segment = ps_seg_iter(recogniser); segment != nullptr; segment = ps_seg_next(segment)) {
      int first_frame = 0;
      int last_frame = 0;
      ps_seg_frames(segment, &first_frame, &last_frame);
      int32 acoustic = 0;
      ps_seg_prob(segment, &acoustic, nullptr, nullptr);
      const int frames = last_frame - first_frame + 1;
      for (int frame = std::max(0, first_frame); frame <= last_frame && frame < std::ssize(costs); ++frame) {
        costs[static_cast<std::size_t>(frame)] = -acoustic * kNatsPerAcousticUnit / frames;
      }
    }
    return costs;
  }

  ps_decoder_t* recogniser = nullptr;
};

std::unique_ptr<WordAligner> WordAligner::Make(const std::string& model_folder, int frames_a_second) {
  // The recogniser's library keeps some of its set-up in globals.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  err_set_logfp(nullptr);
  auto lines = Decoder::Make(model_folder, frames_a_second, kLineBeams);
  auto phones = Decoder::Make(model_folder, frames_a_second, kFreeBeams);
  if (!lines || !phones || !phones->LoopOverPhones()) return nullptr;
  return std::unique_ptr<WordAligner>(new WordAligner(std::move(lines), std::move(phones)));
}

WordAligner::WordAligner(std::unique_ptr<Decoder> lines, std::unique_ptr<Decoder> phones)
    : lines_(std::move(lines)), phones_(std::move(phones)) {}
WordAligner::~WordAligner() = default;

std::vector<HeardSpan> WordAligner::Align(std::span<const std::int16_t> samples,
                                          const std::vector<std::vector<Pronunciation>>& words) {
  // The two searches take about as long as each other, so they run at once.
  std::future<std::vector<double>> heard_freely =
      RunPooled([&] { return phones_->FreeCosts(samples); }, Priority::kBehind);
  const auto meanings = lines_->ListenFor(words);
  if (!meanings.empty()) lines_->Decode(samples);
  const std::vector<double> free_costs = heard_freely.get();
  if (meanings.empty()) return {};
  ps_decoder_t* recogniser = lines_->recogniser;

  std::vector<HeardSpan> spans;
  for (ps_seg_t* segment = ps_seg_iter(recogniser); segment != nullptr; segment = ps_seg_next(segment)) {
    const auto meaning = meanings.find(ps_seg_word(segment));
    if (meaning == meanings.end()) continue;  // A jump over missing words.
    HeardSpan span = meaning->second;
    int first_frame = 0;
    int last_frame = 0;
    ps_seg_frames(segment, &first_frame, &last_frame);
    span.frames = last_frame - first_frame + 1;
    for (int frame = std::max(0, first_frame); frame <= last_frame && frame < std::ssize(free_costs);
         ++frame) {
      span.free_cost += free_costs[static_cast<std::size_t>(frame)];
    }
    int32 acoustic = 0;
    ps_seg_prob(segment, &acoustic, nullptr, nullptr);
    span.cost = -acoustic * kNatsPerAcousticUnit;
    spans.push_back(span);
  }
  return spans;
}

}  // namespace lyrabee::platform
