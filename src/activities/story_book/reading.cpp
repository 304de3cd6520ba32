/*
 * Drives a story from its title card through its lines to the end. ChangePage is the hub: it drops
 * the line in progress, fills the page and starts CoListen, which plays the voice and then either
 * moves on or hands over to the recorder popup. The popup answers through FinishRecord, which
 * stores the result under the line's index and moves on as well. Narration enters this loop by a
 * timer, a dialog by the choice of a character.
 */
#include "activities/story_book/reading.h"

#include "activities/story_book/recorder.h"
#include "activities/story_line.h"
#include "core/media/sound_manager.h"
#include "engine/tween.h"

namespace lyrabee::StoryBook {

using namespace Container;

namespace {

constexpr double kTitleCardSeconds = 2;
constexpr double kPauseBeforeLine = 0.5;

}  // namespace

void StoryBook_Story_Title::Init(const StoryData& data) {
  card_.txtTitle->SetText(data.Title);
  // Clears the portraits of an earlier Init, which would otherwise stay in the grid beside the new
  // ones.
  gridCharacter().GetNode().DestroyChildren();
  for (int i = 0; const StoryCharacter& character : data.CharacterList) {
    card_.add_portrait(i++, character.spImg);
  }
  gridCharacter().Reposition();
}

void StoryBook_Dialog_Title::Init(const StoryData& data, Action<int> onSelect_callback) {
  Init(data);
  // The counter follows the grid's order, and its value is what OnSelect later receives as the
  // character's index, so portraits must stand in the order of CharacterList.
  for (int i = 0; Node * portrait : gridCharacter().Items()) {
    portrait->Get<Button>()->SetOnClick({this, &StoryBook_Dialog_Title::OnClick_Character, i++});
  }
  objCheck->SetActive(false);
  objNext->SetActive(false);
  // -1 means no choice yet, and OnClick_Next does nothing until a portrait has been tapped.
  CurSelectIndex = -1;
  OnSelect = std::move(onSelect_callback);
}

void StoryBook_Dialog_Title::OnClick_Character(int index) {
  objCheck->SetWorldPosition(gridCharacter().Items()[index]->WorldPosition());
  objCheck->SetActive(true);
  objNext->SetActive(true);
  CurSelectIndex = index;
}

void StoryBook_Dialog_Title::OnClick_Next() const {
  if (CurSelectIndex >= 0) OnSelect(CurSelectIndex);
}

void StoryBook_Reading::ChangePage(int script_index) {
  // A routine still waiting on the former line would otherwise go on and turn the page a second
  // time.
  StopAllRoutines();
  InitPage(script_index);
  StartRoutine(CoListen());
}

void StoryBook_Reading::InitPage(int script_index) {
  CurScriptIndex = script_index;
  page_.objPage->SetActive(true);
  page_.spPage->SetArt(storyInfo().GetScriptPage(script_index));
  page_.txtScript->SetText(HighlightedLine(storyInfo().ScriptList[script_index]));
}

Routine StoryBook_Reading::CoListen() {
  // A copy, so that the routine keeps its own line across the waits.
  const StoryScript line = storyInfo().ScriptList[CurScriptIndex];
  const bool is_own = StoryBookUI().IsOwnLine(line);
  const float seconds = LineSeconds(line.acSound);

  page_.PopupRecord->Hide();
  co_await Seconds(kPauseBeforeLine);
  SoundManager::Instance().Play(line.acSound);
  if (is_own) {
    // The popup comes in while the voice is still playing, but recording waits for the voice to
    // end. With a line of 3 s, the popup shows at 0.5 s and StartRecord is called at 3.5 s.
    page_.PopupRecord->Show(line.Talk, seconds);
    page_.PopupRecord->OnFinish = {this, &StoryBook_Reading::FinishRecord};
  }
  co_await Seconds(seconds);
  if (is_own) {
    page_.PopupRecord->StartRecord();
  } else {
    NextLine();
  }
}

void StoryBook_Reading::FinishRecord(const AudioClip& clip, int score) {
  StoryBookUI().SetRecordResult(CurScriptIndex, clip, score);
  NextLine();
}

void StoryBook_Reading::NextLine() {
  // With three lines, index 2 is the last: 2 + 1 < 3 fails and the reading ends.
  if (CurScriptIndex + 1 < std::ssize(storyInfo().ScriptList)) {
    ChangePage(CurScriptIndex + 1);
  } else {
    End();
  }
}

void StoryBook_Story::Init() {
  // The base hides the page first, so the title card stands alone until ChangePage shows it.
  StoryBook_Reading::Init();
  objTitle->Init(storyInfo());
}

void StoryBook_Story::Play() {
  StoryBook_Reading::Play();
  objTitle->Show();
  After(kTitleCardSeconds, [this] {
    objTitle->Hide();
    ChangePage(0);
  });
}

void StoryBook_Dialog::Init() {
  StoryBook_Reading::Init();
  objTitle->Init(storyInfo(), {this, &StoryBook_Dialog::OnSelect});
}

void StoryBook_Dialog::Play() {
  StoryBook_Reading::Play();
  objTitle->Show();
  // With nobody to choose, the child takes a role that has no lines, and just listens.
  if (storyInfo().CharacterList.empty()) OnSelect(0);
}

void StoryBook_Dialog::OnSelect(int character) {
  StoryBookUI().SetSelCharacter(character);
  objTitle->Hide();
  ChangePage(0);
}

// ChangePage reaches this through the virtual call for each line of a dialog, before the voice
// starts.
void StoryBook_Dialog::InitPage(int script_index) {
  StoryBook_Reading::InitPage(script_index);
  const int speaker = storyInfo().ScriptList[script_index].CharacterIndex;
  // A speaker outside the list, such as -1, has no portrait; the whole frame is hidden and the
  // list is not indexed.
  const bool is_listed = speaker >= 0 && speaker < std::ssize(storyInfo().CharacterList);
  spTalkChar->GetNode().Parent()->SetActive(is_listed);
  if (is_listed) spTalkChar->SetArt(storyInfo().CharacterList[speaker].spImg);
}

}  // namespace lyrabee::StoryBook
