/*
 * Swaps the loaded lesson content behind a cover and then hands control back to the caller. `Show`
 * silences all sound, keeps the caller's action and starts a routine, which waits briefly, loads
 * or drops the story and the song by activity, and runs the action only if the content is
 * playable.
 */
#include "shell/overlay/title_cover.h"

#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"

namespace lyrabee::Container {
namespace {

/// Lets the cover be drawn before the files are read.
constexpr double kLoadDelay = 0.1;

// Empties the record before letting go of it, so other holders of the same pointer see it cleared
// too. The reference makes the lesson's own field null.
template <class Record>
void Drop(std::shared_ptr<Record>& record) {
  if (record) record->Clear();
  record.reset();
}

void LoadContent(DataManager& content, int step, int lesson, ActCode code) {
  content.RemoveAnotherDatas(step, lesson);
  const auto data = content.GetLessonData(step, lesson);
  if (!data) return;

  // Story and song are decided separately: `StoryBook` loads the story with its sprites and drops
  // the song, `SongPreform` does the reverse, and a code in neither list drops both.
  if (code == ActCode::StoryApp || code == ActCode::StoryFolio || code == ActCode::StoryBook) {
    content.LoadStroyData(step, lesson, /*IsLoadSprite=*/code == ActCode::StoryBook);
  } else {
    Drop(data->StoryInfo);
  }
  if (code == ActCode::ListenPreform || code == ActCode::SongPreform) {
    content.LoadSongData(step, lesson);
  } else {
    Drop(data->SongInfo);
  }
}

}  // namespace

void CommonUI_Title::Show(ActCode act_code, Action<> end_call) {
  SoundManager::Instance().StopAllSound();
  EndCallback = std::move(end_call);
  SetActive(true);
  StartRoutine(CoLoadContent(act_code));
}

void CommonUI_Title::Hide() {
  EndCallback = {};
  SetActive(false);
}

Routine CommonUI_Title::CoLoadContent(ActCode code) {
  co_await Seconds(kLoadDelay);
  // Step and lesson are read after the wait, so the values that the lesson manager holds at that
  // moment count.
  const LessonManager& flow = LessonManager::Instance();
  DataManager& content = DataManager::Instance();
  LoadContent(content, flow.CurStep, flow.CurLesson, code);
  if (content.IsPlayable(code)) {
    EndCallback();
  } else {
    DataManager::ReportUnusableContent();
  }
}

}  // namespace lyrabee::Container
