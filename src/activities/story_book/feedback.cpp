/*
 * Turns a score into a burst of praise or comfort. The score picks a type, the type a random clip,
 * and the clip's own name supplies the words on the label, so what is seen matches what is heard.
 * A routine then wobbles the node, lets it stay, fades it out and reports back.
 */
#include "activities/story_book/feedback.h"

#include "core/media/sound_manager.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace lyrabee::StoryBook {
namespace {

constexpr double kWobbleStepSeconds = 0.1;
constexpr double kStaySeconds = 1;
constexpr double kFadeSeconds = 0.5;

}  // namespace

// Queues the steps at once and returns without waiting. Five scales from delay 0 start at 0, 0.1,
// 0.2, 0.3 and 0.4 s and are done at 0.5 s.
void Wobble(Node& node, const std::vector<Vec2>& scales, double delay, Ease ease) {
  for (const Vec2 scale : scales) {
    tween::Scale(node, scale, kWobbleStepSeconds, {.ease = ease, .delay = delay});
    delay += kWobbleStepSeconds;
  }
}

// 0 and below is Sad, 1 to 49 is Joy, 50 and up is Happy.
StoryBook_Feedback_Type StoryBook_Feedback::GetFeedbackType_ByScore(int score) {
  if (score <= 0) return StoryBook_Feedback_Type::Sad;
  return score < kGoodScore ? StoryBook_Feedback_Type::Joy : StoryBook_Feedback_Type::Happy;
}

AudioClip StoryBook_Feedback::GetRandomFeedbackSound(StoryBook_Feedback_Type type) const {
  const std::vector<AudioClip>& clips = BurstOf(type).arSound;
  return clips.empty() ? AudioClip() : Random::Pick(clips);
}

void StoryBook_Feedback::SetFeedbackText_ByClip(StoryBook_Feedback_Type type, const AudioClip& clip) const {
  if (!clip) return;
  // "Nice try_M" gives "Nice try"; a name without "_" is taken whole, because substr accepts npos
  // as its length.
  const std::string words = clip.Name().substr(0, clip.Name().find('_'));
  BurstOf(type).txtFeedback->SetText(words + (type == StoryBook_Feedback_Type::Sad ? "!" : "! +1"));
}

void StoryBook_Feedback::ShowFeedback(int score, Action<> onFinish) {
  const StoryBook_Feedback_Type type = GetFeedbackType_ByScore(score);
  for (const Burst& burst : ui_.arFeedback) burst.objFeedback->SetActive(&burst == &BurstOf(type));
  const AudioClip clip = GetRandomFeedbackSound(type);
  SetFeedbackText_ByClip(type, clip);
  Container::SoundManager::Instance().Play(clip);
  // The fade of the previous burst left the alpha at 0.
  GetNode().SetAlpha(1);
  SetActive(true);
  StartRoutine(CoShowFeedback(std::move(onFinish)));
}

Routine StoryBook_Feedback::CoShowFeedback(Action<> onFinish) {
  GetNode().SetScale(1);
  Wobble(GetNode(), {{0.8, 1.2}, {1.1, 0.8}, {0.9, 1.1}, {1.05, 0.95}, {1, 1}}, 0, Ease::kInOutSine);
  co_await Seconds(kStaySeconds);
  tween::Fade(GetNode(), 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  // The callback runs before the node is switched off, so it must not call ShowFeedback directly:
  // that burst would be hidden as soon as the callback returns.
  onFinish();
  SetActive(false);
}

}  // namespace lyrabee::StoryBook
