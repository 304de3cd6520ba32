/*
 * Takes the child from the title through the guide and start sign into a stage, and from a result
 * into a replay or the next stage. fn_init is the common entry: OnStart, fn_rePlay and fn_nextPlay
 * all end there, and callbacks carry on to CoStart, which sets the stage going. The stages draw
 * their questions from the lists kept here and call back for the end screen and the idle hint.
 */
#include "games/ski/ski_manager.h"

#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/input.h"
#include "engine/widgets/button.h"
#include "games/ski/end_screen.h"
#include "games/ski/ski_stage.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/activity_guide.h"
#include "shell/widgets/game_content.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee::gameSki {
namespace {

using Container::CommonButtonType;
using Container::DataManager;

constexpr int kFirstLessonToRecall = 3;
constexpr int kShortestSentence = 1;

}  // namespace

SkiStage& gameSkiManager::CurStage() const { return *ui_.objStages.at(stageNum - 1); }

// --- The way into a stage ---

void gameSkiManager::OnStart() {
  stepNum = Flow().CurStep;
  Container::SoundManager::Instance().PlayRandomBGM();
  // Stage numbers start at 1, so a stored 0 becomes the sound stage.
  stageNum = std::max<int>(Flow().GetLastGameStage(), SOUND);
  for (const auto& stage : ui_.objStages) {
    // Has to come before fn_init, because the stages reach their questions through gm.
    stage->gm = this;
    if (stage->btnListen) stage->btnListen->SetOnClick({this, &gameSkiManager::playSound});
  }
  lessonData = DataManager::Instance().GetCurLessonData();
  fn_init();
}

bool gameSkiManager::HasQuestions() const {
  if (!lessonData) return false;
  // A word makes a question only with another to tell it from.
  return stageNum == SENTENCE ? !PlayableSentences(*lessonData, kShortestSentence).empty()
                              : lessonData->WordList.size() > 1;
}

void gameSkiManager::fn_init() {
  if (stageNum > SENTENCE) stageNum = SOUND;
  // Later code takes the first question without asking, so a lesson without any stops here, before
  // a stage is set up.
  if (!HasQuestions()) return DataManager::ReportUnusableContent();
  CurStage().fn_setStage();
  // Stays hidden behind title and guide, also on a replay; CoStart brings it back.
  if (CurStage().btnListen) CurStage().btnListen->SetActive(false);
  ui_.gameTitleScript->Show(stageNum, {this, &gameSkiManager::fn_startFlow});
}

void gameSkiManager::fn_startFlow() {
  if (Container::AccountManager::Instance().IsShowGuide(ActCode::Game_Ski_Jump, stageNum)) {
    // The Home button is faded out while the guide is up, and fn_tap restores it on closing.
    Overlay().SetCommonAlpha(CommonButtonType::Home, 0);
    ui_.objGuide->Show(stageNum, {this, &gameSkiManager::fn_tap});
  } else {
    StartRoutine(CoStart());
  }
}

void gameSkiManager::fn_tap() {
  Overlay().SetCommonAlpha(CommonButtonType::Home, 1);
  StartRoutine(CoStart());
}

Routine gameSkiManager::CoStart() {
  ui_.startTitle->SetActive(true);
  co_await Seconds(kStartSignSeconds);
  ui_.startTitle->SetActive(false);
  if (CurStage().btnListen) CurStage().btnListen->SetActive(true);
  Overlay().ShowHeart();
  CurStage().fn_play();
}

// --- The way out of one ---

Routine gameSkiManager::CoShowEnd(bool isComplete) {
  // Returns the end screen's own routine, so a stage that awaits it waits for the whole ending.
  return ui_.scriptGameEnd->fn_show(stageNum, isComplete);
}

void gameSkiManager::fn_rePlay() {
  Overlay().HideHeart();
  ui_.scriptGameEnd->fn_hide();
  fn_init();
}

void gameSkiManager::fn_nextPlay() {
  // Must come before the number changes, while CurStage still means the old stage.
  CurStage().SetActive(false);
  // The step to the next stage happens inside this log call, so removing the line would repeat the
  // same stage. A number past 3 goes back to 1 in fn_init.
  log::Debug("stageNum : {}", ++stageNum);
  fn_rePlay();
}

// --- Questions ---

void gameSkiManager::fn_initQuestion() {
  // A copy, since the list shrinks as questions are answered while the lesson has to stay whole
  // for a replay.
  listQuestion = lessonData->WordList;
  ShuffleUtill::ShuffleList(listQuestion);
}

void gameSkiManager::fn_initSentence() {
  listSentence = PlayableSentences(*lessonData, kShortestSentence);
  ShuffleUtill::ShuffleList(listSentence);
}

std::vector<Container::WordData> gameSkiManager::fn_initExample() const {
  // Needs a question left in the list, whose index is passed along with the number of choices.
  auto listExample = lessonData->GetRandomWordList(ChoiceCount(), listQuestion.front().Index);
  if (Flow().CurLesson >= kFirstLessonToRecall) {
    if (const auto before = DataManager::Instance().GetBeforeLessonData()) {
      listExample.insert(listExample.end(), before->WordList.begin(), before->WordList.end());
    }
    // Without this, the words of the lesson before would all stand at the end.
    ShuffleUtill::ShuffleList(listExample);
  }
  // Repeats from the front until there is one for each choice: for 3 choices, A B becomes A B A.
  // There must be at least one word to repeat, or at() throws.
  for (int i = 0; std::ssize(listExample) < ChoiceCount(); ++i) listExample.push_back(listExample.at(i));
  return listExample;
}

// --- Listening again, and the idle hint ---

void gameSkiManager::playSound() {
  if (CurStage().btnListen) fn_listenWord(*CurStage().btnListen);
}

void gameSkiManager::fn_listenWord(Button& button) {
  if (stageNum == SENTENCE ? listSentence.empty() : listQuestion.empty()) return;
  StartRoutine(CoListen(button, stageNum == SENTENCE ? listSentence[0].acSound : listQuestion[0].acSound));
}

// The clip is the routine's own parameter, so erasing the question while it plays does not take it
// away.
Routine gameSkiManager::CoListen(Ref<Button> button, AudioClip clip) {
  button->SetEnabled(false);
  co_await Hear(clip);
  log::Debug("{} Sound!!!!!", stageNum == SENTENCE ? "Sentence" : "Word");
  button->SetEnabled(true);
}

void gameSkiManager::OnUpdate() {
  // Acts on the release and only while an answer is awaited, so touches during feedback start no
  // hint.
  if (showExampleFlag && Input::Released()) fn_startAffordance();
}

void gameSkiManager::fn_startAffordance() {
  showExampleFlag = true;
  Overlay().StartAffordance(ui_.objCloneGuide.at(stageNum - 1));
}

void gameSkiManager::fn_stopAffordance() {
  showExampleFlag = false;
  Overlay().StopAffordance();
}

}  // namespace lyrabee::gameSki
