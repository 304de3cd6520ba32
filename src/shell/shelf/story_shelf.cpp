/*
 * Shows one step's story books in rows and starts the story of the book that is picked.
 * `ChangeStep` refills the items already in the grids instead of making new ones. A pick goes from
 * `OnClick_BookItem` through the item's callback to `OnSelectBook`, which hands it to the lesson
 * manager.
 */
#include "shell/shelf/story_shelf.h"

#include "base/files.h"
#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/save_manager.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::Container {

void Container_StoryBook_Step::Init(int step) const {
  const int count = AccountManager::Instance().Info.GetNotyStoryBookCount(step);
  ui_.objNoty->SetActive(count > 0);
  ui_.txtNotyCount->SetText(std::to_string(count));
}

void Container_StoryBook_Item::Init(int step, int lesson, Action<int, int> callback_select) {
  NumStep = step;
  NumLesson = lesson;
  OnSelect = std::move(callback_select);
  ui_.txtLesson->SetText(std::to_string(lesson));
  // `HasSaveData` reads `NumStep` and `NumLesson`, so both must be set first. A book without a
  // saved folder cannot be pressed.
  ui_.btnBook->SetEnabled(HasSaveData());
  ui_.spBook->SetArt(ui_.arStepImg[step - 1]);
  ui_.objNoty->SetActive(AccountManager::Instance().Info.IsNotyStoryBook(step, lesson));
}

bool Container_StoryBook_Item::HasSaveData() const {
  return files::IsFolder(SaveManager::Instance().GetStorybookPath_by_Player(NumStep, NumLesson));
}

void Container_StoryBook_Item::OnClick_BookItem() const {
  OnSelect(NumStep, NumLesson);
  AccountManager::Instance().RemoveNotyStoryBook(NumStep, NumLesson);
}

void Container_StoryBook::Show() {
  CommonUI::Instance().ShowCommonButton(CommonButtonType::Back, {this, &Container_StoryBook::OnClick_Back});
  Container_Main_Screen::Show();
  ChangeStep(Params.step);
  for (int step = 1; const auto& button : ui_.arStepButtons) button->Init(step++);
}

void Container_StoryBook::ChangeStep(int step) {
  // A step out of range goes to the nearest end, so 0 shows step 1.
  step = std::clamp(step, 1, GLOBAL::MAX_STEP_COUNT);
  // Only the chosen step's button is passed false: for step 2, buttons 1 and 3 get true.
  for (int own_step = 1; const auto& button : ui_.arStepButtons) button->EnableStepButton(own_step++ != step);

  for (int row = 0; row < kRows; ++row) {
    Grid& grid = *ui_.gridBooks[row];
    // Hidden items must be found too: an earlier step may have hidden them, and `place` has to
    // count every item for `LessonAt` to give the right lesson.
    const auto items = grid.GetNode().GetAllInChildren<Container_StoryBook_Item>(Search::kIncludeHidden);
    for (int place = 0; Container_StoryBook_Item * item : items) {
      const int lesson = LessonAt(row, place++);
      const bool exists = GLOBAL::IsInCourse(step, lesson);
      item->SetActive(exists);
      if (exists) item->Init(step, lesson, {this, &Container_StoryBook::OnSelectBook});
    }
    // Comes after the loop, once it is settled which items are active.
    grid.Reposition();
  }
  ui_.scrollBook->ResetPosition();
}

void Container_StoryBook::OnSelectBook(int step, int lesson) {
  LessonManager::Instance().StartStoryFolio(step, lesson);
}

}  // namespace lyrabee::Container
