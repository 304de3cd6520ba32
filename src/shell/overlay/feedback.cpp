/*
 * Plays the feedback to an answer: a wobbling retry word, a popping word of praise, or fireworks.
 * ShowFeedback switches the layer on and starts the coroutine of the given type, if it has one. A
 * coroutine animates its piece by waiting out fixed times, hides the piece and runs the callback
 * last. Hide can cut in between, so it has to undo what a stopped coroutine left behind.
 */
#include "shell/overlay/feedback.h"

#include <array>

#include "base/text.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/random.h"
#include "engine/widgets/label.h"
#include "shell/overlay/try_again_voice.h"

namespace lyrabee::Container {
namespace {

constexpr std::array<Vec2, 5> kWobble{{{0.8, 1.2}, {1.1, 0.8}, {0.9, 1.1}, {1.05, 0.95}, {1, 1}}};
constexpr double kWobbleStepSeconds = 0.1;
constexpr double kTryAgainFadeSeconds = 0.5;

constexpr double kPraiseGrowSeconds = 0.8;
constexpr double kPraiseStaySeconds = 1.5;
constexpr double kPraiseShrinkSeconds = 0.7;
constexpr int kVoicesPerWord = 2;

constexpr double kVolleyGap = 0.2;
constexpr double kPauseBeforeFinale = 0.5;
/// The waits after each of the salvos in which all fire together.
constexpr std::array kFinaleWaits{0.7, 2.0};

/// Plays one of the current lesson's words of praise, and returns it as it is shown.
std::string SayPraise() {
  const LessonManager& flow = LessonManager::Instance();
  const auto praise = DataManager::Instance().GetFeedbackData(flow.CurStep, flow.CurLesson);
  // Without words for this lesson the result is empty, and CoRight still runs its full time and
  // calls back.
  if (!praise || praise->arFeedback.empty()) return {};
  const int word = Random::Range(0, static_cast<int>(praise->arFeedback.size()));
  // Clips lie in pairs, one pair per word: word 3 takes clip 6 or 7. A word without its clip is
  // still shown, only unspoken.
  const int voice = kVoicesPerWord * word + Random::Range(0, kVoicesPerWord);
  if (voice < std::ssize(praise->arAudioClip)) SoundManager::Instance().Play(praise->arAudioClip[voice]);
  return text::ToUpper(praise->arFeedback[word]) + "!";
}

}  // namespace

void CommonUI_Feedback_Complete::Show(Action<> callback) {
  SetActive(true);
  StartRoutine(CoBurst(std::move(callback)));
}

Routine CommonUI_Feedback_Complete::CoBurst(Action<> callback) {
  // A burst cut short never counts itself down, which is why OnDisable sets this to zero.
  ++running_;
  const Design& design = Random::Pick(ui_.arParticlesTypes);
  SoundManager::Instance().Play(ui_.acComplete);
  // With four actions the shots start at 0, 0.2, 0.4 and 0.6 seconds, the salvos at 1.3 and 2.0,
  // and the callback comes at 4.0.
  for (const Action<>& fire : design) {
    fire();
    co_await Seconds(kVolleyGap);
  }
  co_await Seconds(kPauseBeforeFinale);
  for (const double wait : kFinaleWaits) {
    for (const Action<>& fire : design) fire();
    co_await Seconds(wait);
  }
  // Hiding would end an overlapping burst before it has called back.
  if (--running_ == 0) SetActive(false);
  callback();
}

void CommonUI_Feedback::ShowFeedback(FeedbackType type, Action<> callback) {
  SetActive(true);
  switch (type) {
    case FeedbackType::TryAgain:
      StartRoutine(CoTryAgain(std::move(callback)));
      break;
    case FeedbackType::Right:
      StartRoutine(CoRight(std::move(callback)));
      break;
    case FeedbackType::Complete:
      ui_.objComplete->Show(std::move(callback));
      break;
    case FeedbackType::End:
      break;
  }
}

void CommonUI_Feedback::PlaceWords(Vec2 position, float scale) {
  ui_.objPlace->SetPosition(position);
  ui_.objPlace->SetScale(scale);
}

void CommonUI_Feedback::Hide() {
  PlaceWords({});
  SetActive(false);
  // The pieces are switched off one by one, since the next ShowFeedback turns on the whole layer
  // and would bring an old word back with it.
  for (const auto& piece : {ui_.objTryAgain, ui_.objRight}) {
    tween::Cancel(*piece);
    piece->SetActive(false);
  }
  ui_.objComplete->SetActive(false);
}

Routine CommonUI_Feedback::CoTryAgain(Action<> callback) {
  Node& group = *ui_.objTryAgain;
  group.SetAlpha(1);
  group.SetScale(1);
  group.SetActive(true);
  ui_.Txt_Worng->SetText(SayTryAgain(ui_.arTryAgainSound));
  double delay = 0;
  // Each step starts as the one before it ends, at 0, 0.1 and so on to 0.4. The last returns the
  // scale to 1, and `delay` ends up as the total, 0.5 seconds.
  for (const Vec2 scale : kWobble) {
    tween::Scale(group, scale, kWobbleStepSeconds, {.ease = Ease::kInOutSine, .delay = delay});
    delay += kWobbleStepSeconds;
  }
  co_await Seconds(delay);
  tween::Fade(group, 0, kTryAgainFadeSeconds);
  co_await Seconds(kTryAgainFadeSeconds);
  group.SetActive(false);
  callback();
}

Routine CommonUI_Feedback::CoRight(Action<> callback) {
  Node& group = *ui_.objRight;
  ui_.txtRight->SetText(SayPraise());
  group.SetScale(0);
  group.SetActive(true);
  tween::Scale(group, 1, kPraiseGrowSeconds, {.ease = Ease::kOutBack});
  // Counted from the start of the growth, so the word stands at full size for 0.7 of these 1.5
  // seconds.
  co_await Seconds(kPraiseStaySeconds);
  tween::Scale(group, 0, kPraiseShrinkSeconds, {.ease = Ease::kInBack});
  co_await Seconds(kPraiseShrinkSeconds);
  group.SetActive(false);
  callback();
}

}  // namespace lyrabee::Container
