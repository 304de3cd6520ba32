/*
 * Sums up a reading: the child's own lines are listed with stars and a replay button, under a
 * grade for their average. Recordings and scores come from the book, where each is kept under its
 * line's index in the script.
 */
#include "activities/story_book/result.h"

#include "activities/story_book/feedback.h"
#include "core/media/sound_manager.h"
#include "shell/widgets/list_widgets.h"

namespace lyrabee::StoryBook {

using namespace Container;

int StarsFor(int score) {
  if (score <= 0) return 1;
  return score < kGoodScore ? 2 : 3;
}

// The upper bounds are inclusive: 25 is still "C", 50 "B" and 75 "A".
const char* GradeFor(float average) {
  if (average <= 25) return "C";
  if (average <= 50) return "B";
  return average <= 75 ? "A" : "A+";
}

void StoryBook_Result_Item::Init(const StoryScript& data, AudioClip ac, int score) {
  acRecord = std::move(ac);
  ui_.txtScript->SetText(data.Talk);
  for (int i = 0; const auto& star : ui_.arStar) {
    star->SetArt(i++ < StarsFor(score) ? ui_.earned_star : ui_.empty_star);
  }
}

void StoryBook_Result_Item::OnClick_Listen() const {
  // This ends a row that is still playing, which gives that row its button back.
  SoundManager::Instance().StopAllSound();
  // Leaves before the button is disabled, since no playback would follow to enable it again.
  if (!acRecord) return;
  ui_.btnListen->SetEnabled(false);
  SoundManager::Instance().Play(acRecord, {ui_.btnListen, &Button::SetEnabled, true});
}

void StoryBook_Result::Init() {
  const StoryBook_UI& book = StoryBookUI();
  const std::vector<StoryScript>& lines = storyInfo().ScriptList;
  ui_.arItems->HideAll();
  float sum = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Skipped lines still count in i, which keeps it in step with arRecord and arScore.
    if (!book.IsOwnLine(lines[i])) continue;
    ui_.arItems->GetItem().Get<StoryBook_Result_Item>()->Init(lines[i], book.arRecord[i], book.arScore[i]);
    sum += static_cast<float>(book.arScore[i]);
  }
  ui_.gridScripts->Reposition();
  ui_.scroll->ResetPosition();
  // With no lines of the child's own, the divisor of 1 avoids 0 / 0 and the grade is "C". Scores
  // of 40 and 80 average 60, an "A".
  SetGrage(sum / static_cast<float>(std::max(ui_.arItems->CurCount, 1)));
}

void StoryBook_Result::OnClick_Retry() const { StoryBookUI().StartReading(); }

}  // namespace lyrabee::StoryBook
