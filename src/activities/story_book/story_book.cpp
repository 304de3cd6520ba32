/*
 * Runs a story lesson as a chain of panels: intro, reading, review, then result. ChangeState shows
 * one panel and gives it an end callback that carries its state, and OnPanelEnd turns that state
 * into the next step. SetRecordResult fills arRecord and arScore by line number, so OnStart sizes
 * both before a panel opens. Between reading and review the book goes to the SaveManager, whose
 * answer starts the review. The end of the result adds the points and completes the activity.
 */
#include "activities/story_book/story_book.h"

#include "activities/story_folio/story_folio.h"
#include "base/files.h"
#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/save_manager.h"
#include "core/content/data_manager.h"
#include "core/media/permission_manager.h"
#include "core/media/voice_recog_manager.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::StoryBook {

using namespace Container;

namespace {

constexpr int kFinishPoints = 3;
constexpr int kSilenceFrequency = 16'000;
// At 16,000 samples a second in one channel, 32,000 samples last two seconds.
constexpr int kSilenceSamples = 32'000;

// A folder at the current lesson's path counts as a saved book; what lies in it is not looked at.
bool HasSavedBook() {
  const LessonManager& flow = LessonManager::Instance();
  return files::IsFolder(SaveManager::Instance().GetStorybookPath_by_Player(flow.CurStep, flow.CurLesson));
}

}  // namespace

void StoryBook_UI::OnStart() {
  const LessonManager& flow = LessonManager::Instance();
  VoiceRecogManager::Instance().RecogEngineStart(flow.CurStep, flow.CurLesson);
  StoryInfo = DataManager::Instance().GetCurLessonData()->StoryInfo;
  // One slot for each script line. SetRecordResult drops a result whose index is past the end, so
  // with the lists still empty no recording would be kept.
  arScore.resize(StoryInfo->ScriptList.size());
  arRecord.resize(StoryInfo->ScriptList.size());
  ChangeState(StoryBook_State::Intro);
}

void StoryBook_UI::OnDestroy() { VoiceRecogManager::Instance().RecogEngineEnd(); }

void StoryBook_UI::StartReading() {
  ChangeState(StoryInfo->eType == StoryType::Story ? StoryBook_State::Story : StoryBook_State::Dialog);
}

// The state doubles as the index into arPanels, which runs from Intro at 0 to Review at 4. End is
// the size of that array, not a panel, and must not be passed here.
void StoryBook_UI::ChangeState(StoryBook_State state) {
  for (const auto& panel : ui_.arPanels) panel->Hide();
  ActivityPanelObject& panel = *ui_.arPanels[static_cast<int>(state)];
  panel.Init();
  // Set before Play, so that a panel which ends at once already has its callback. The state
  // travels in the callback, so the controller keeps no record of the open panel.
  panel.SetEnd({this, &StoryBook_UI::OnPanelEnd, state});
  panel.Play();
}

void StoryBook_UI::OnPanelEnd(StoryBook_State state) {
  switch (state) {
    case StoryBook_State::Intro:
      StartReading();
      break;
    case StoryBook_State::Dialog:
    case StoryBook_State::Story:
      SaveStoryBook();
      break;
    case StoryBook_State::Review:
      ChangeState(StoryBook_State::Result);
      break;
    case StoryBook_State::Result:
      // Finishing earns the same three points whatever scores the lines got.
      LessonManager::Instance().AddScore(kFinishPoints);
      LessonManager::Instance().ActivityComplete();
      break;
    case StoryBook_State::End:
      break;
  }
}

void StoryBook_UI::SaveStoryBook() {
  const LessonManager& flow = LessonManager::Instance();
  // The review waits for the save while the reading's last picture stays on screen. Should the child leave
  // meanwhile, the book is still saved and marked, and only the review is dropped.
  const Action<> review{this, &StoryBook_UI::ChangeState, StoryBook_State::Review};
  SaveManager::Instance().SaveStoryBook(flow.CurStep, flow.CurLesson, SelCharacter, StoryInfo->PageSpriteList,
                                        arRecord,
                                        [step = flow.CurStep, lesson = flow.CurLesson, review](bool saved) {
                                          // A mark on a book that cannot be opened would never go away.
                                          if (saved)
                                            AccountManager::Instance().SetNotyStoryBook(step, lesson);
                                          // Runs after a failed save too: the review plays the
                                          // recordings held in arRecord, not the saved book.
                                          review();
                                        });
}

void StoryBook_UI::SetRecordResult(int index, AudioClip clip, int score) {
  if (index >= std::ssize(arRecord)) return;
  if (!clip) {
    log::Info("Nothing was recorded for line {}", index + 1);
    clip = AudioClip::FromSamples("temp", std::vector<float>(kSilenceSamples), 1, kSilenceFrequency);
  }
  arRecord[index] = std::move(clip);
  // The score is kept even when silence replaced the clip, so both lists stay in step.
  arScore[index] = score;
}

// In narration every line is the child's. In a dialog with SelCharacter 1, a line of character 1
// is and a line of character 0 is not.
bool StoryBook_UI::IsOwnLine(const StoryScript& line) const {
  return StoryInfo->eType == StoryType::Story || line.CharacterIndex == SelCharacter;
}

StoryBook_UI& StoryBook_Panel::StoryBookUI() const { return *GetNode().GetInParents<StoryBook_UI>(); }

void StoryBook_Intro::OnClick_Next() {
  PermissionManager::Instance().CheckPermission(PermissionType::Microphone,
                                                {this, &StoryBook_Intro::AskToReplaceBook});
}

void StoryBook_Intro::AskToReplaceBook() {
  if (!HasSavedBook()) {
    End();
    return;
  }
  const auto on_answer = [this](PopupResult answer) {
    // An answer that is neither of these two leaves the intro open.
    if (answer == PopupResult::OK) End();
    if (answer == PopupResult::Cancle) CommonUI::Instance().MoveHome(Container_Main_State::ActMap);
  };
  PopupManager::Instance().ShowChoicePopup(LanguageManager::Instance().GetText("popup_story_relearning"_key),
                                           {this, on_answer}, "예", "아니오");
}

void StoryBook_Review::Play() {
  StoryBook_Panel::Play();
  const StoryBook_UI& book = StoryBookUI();
  ui_.objStoryFlio->Show(storyInfo(), storyInfo().PageSpriteList, book.arRecord,
                         {this, &StoryBook_Review::End}, book.SelCharacter,
                         DataManager::Instance().GetCurLessonData()->WordList);
}

// Also runs before the first Play, because ChangeState hides all panels each time, the first time
// included.
void StoryBook_Review::Hide() {
  ui_.objStoryFlio->Hide();
  StoryBook_Panel::Hide();
}

}  // namespace lyrabee::StoryBook
