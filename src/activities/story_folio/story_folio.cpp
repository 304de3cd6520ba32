/*
 * Reads a saved story book aloud: the cover and its title, then page after page, with each line as
 * a caption while its clip plays. Show fills PageData and starts at the cover, and a timer opens
 * the book. ChangePage then starts a routine that reads one page and, in auto play, flips the book
 * and passes ChangePage on for the next. Drags, page buttons and the editor end auto play.
 * Reading, turning and editing share CurPage and PageData. StoryFolio_UI loads the chosen lesson's
 * book and offers a replay at the end.
 */
#include "activities/story_folio/story_folio.h"

#include <fmt/core.h>

#include "activities/story_folio/sticker_editor.h"
#include "activities/story_line.h"
#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/save_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/app.h"
#include "engine/sounds.h"
#include "platform/machine.h"
#include "shell/overlay/activity_guide.h"
#include "shell/overlay/common_ui.h"
#include "shell/widgets/avatar_face.h"

namespace lyrabee::StoryBookFolio {

using namespace Container;

namespace {

constexpr float kSilentTitleSeconds = 0.5F;
constexpr double kPauseAfterTitle = 1;
constexpr double kPauseAfterLine = 0.5;

/// True the first time that an account asks.
bool TakeFirstVisit() {
  platform::Preferences& preferences = App::Machine().preferences;
  const std::string key = AccountManager::Instance().PreferenceKey(GLOBAL::SAVE_TUTORIAL_STORY_FOLIO);
  if (preferences.HasKey(key)) return false;
  preferences.SetInt(key, 1);
  return true;
}

void Rustle() { SoundManager::Instance().Play(Sound("common/page")); }

}  // namespace

void StoryFolio::Show(const StoryData& data, const std::vector<platform::Image>& pages,
                      const std::vector<AudioClip>& records, Action<> callback, int char_index,
                      const std::vector<WordData>& wordList, const std::string& folder_path) {
  EndCallback = std::move(callback);
  acTitleSound = data.acTitleSound;
  // OpenBook and ChangePage decide by PageData whether there is a page to read, so it is filled
  // before StartRead.
  InitPageInfo(data, pages, records, char_index);
  SetActive(true);
  InitCover(data, wordList);

  ui_.FlipBook->Init(pages);
  ui_.FlipBook->OnChangePage = {this, &StoryFolio::ChangePage};
  // A drag ends auto play, so the page that the book reports afterwards is read without turning on
  // by itself.
  ui_.FlipBook->OnDragStart = {this, [this] {
                                 SoundManager::Instance().StopAllSound();
                                 StopReading();
                                 Rustle();
                               }};
  // A viewer without a folder may have no editor, so BookEditor is touched only here.
  if (!folder_path.empty()) {
    BookEditor->Init(wordList);
    Folder_Path = folder_path;
  }
  StartRead();
}

void StoryFolio::InitPageInfo(const StoryData& data, const std::vector<platform::Image>& pages,
                              const std::vector<AudioClip>& records, int char_index) {
  PageData.clear();
  for (const platform::Image& page : pages) PageData.push_back({.spPage = page});
  for (std::size_t i = 0; i < data.ScriptList.size(); ++i) {
    const StoryScript& line = data.ScriptList[i];
    // Script pages count from 1 and PageData from 0, so a line for page 3 goes to index 2. A line
    // whose page has no picture is dropped, but i still counts it, and the later records keep
    // their lines.
    if (!HasPage(line.Page - 1)) continue;
    // In a Story every line is the child's; in other types only those of the chosen role. A line
    // that is not theirs, or has no recording, plays the lesson's own sound.
    const bool is_own = data.eType == StoryType::Story || line.CharacterIndex == char_index;
    const bool is_recorded = is_own && i < records.size() && records[i];
    PageData[line.Page - 1].ScriptList.push_back(
        {.Talk = HighlightedLine(line), .acClip = is_recorded ? records[i] : line.acSound});
  }
  ui_.txtMaxPage->SetText(fmt::format("/ {}", PageData.size()));
}

void StoryFolio::InitCover(const StoryData& data, const std::vector<WordData>& wordList) const {
  ui_.objFace->Init();
  ui_.txtTitle->SetText(data.Title);
  ui_.txtNickname->SetText(AccountManager::Instance().GetNickname());
  // Without words the tiles keep their art, and the remainder below never divides by zero. Four
  // words on six tiles give 0, 1, 2, 3, 0, 1.
  if (wordList.empty()) return;
  for (std::size_t i = 0; Picture * tile : ui_.trPatten->GetAllInChildren<Picture>(Search::kIncludeHidden)) {
    tile->SetArt(wordList[i++ % wordList.size()].spWordImg);
  }
}

void StoryFolio::StartRead() {
  // The child may have leafed back from the end, and a page may be in the middle of being read.
  StopReading();
  if (CurPlaySound) CurPlaySound->Stop(true);

  ui_.objOpenBook->SetActive(false);
  ui_.FlipBook->SetPage(0);
  ui_.objBookCover->SetActive(true);
  SoundManager::Instance().Play(acTitleSound);
  // A title of 2 seconds opens the book after 3, and a missing one after 1.5.
  const float title_seconds = acTitleSound ? acTitleSound.Length() : kSilentTitleSeconds;
  cover_wait_ = After(title_seconds + kPauseAfterTitle, [this] { OpenBook(); });
}

void StoryFolio::OpenBook() {
  ui_.objBookCover->SetActive(false);
  ui_.objOpenBook->SetActive(true);
  Rustle();
  // Set at every opening, so a replay turns its pages by itself again even if the child had taken
  // over.
  IsAutoPlay = true;
  if (PageData.empty()) {
    EndCallback();
  } else {
    ChangePage(0);
  }
}

void StoryFolio::ChangePage(int page) {
  if (!HasPage(page)) return;
  ui_.objHand->SetActive(false);
  CurPage = page;
  ui_.txtCurPage->SetText(std::to_string(page + 1));
  ui_.txtCaption->SetText("");
  // Ends the routine of the page before, which would otherwise go on writing its captions over
  // this one's.
  StopAllRoutines();

  const Action<> read{this, [this] { StartRoutine(CoReadPage(CurPage)); }};
  // The guide is tested first, so a viewer without one does not use up the account's first visit.
  if (ActGuide && TakeFirstVisit()) {
    ActGuide->Show(1, read);
  } else {
    read();
  }
}

Routine StoryFolio::CoReadPage(int page) {
  // A copy, because the routine waits between lines and Hide may clear PageData meanwhile.
  const std::vector<StoryFolio_ScriptData> lines = PageData[page].ScriptList;
  for (const StoryFolio_ScriptData& line : lines) {
    ui_.txtCaption->SetText(line.Talk);
    CurPlaySound = SoundManager::Instance().Play(line.acClip);
    // The wait goes by the clip's length, not by the sound's end: a clip of 3 seconds holds its
    // line for 3.5, and a silent line stays for 2.5.
    co_await Seconds(LineSeconds(line.acClip) + kPauseAfterLine);
    CurPlaySound = nullptr;
  }
  if (!HasPage(page + 1)) {
    EndCallback();
  } else if (IsAutoPlay) {
    ui_.txtCaption->SetText("");
    Rustle();
    ui_.FlipBook->FlipNextPage({this, &StoryFolio::ChangePage, page + 1});
  } else {
    ui_.objHand->SetActive(true);
  }
}

// Ends the routine and auto play but leaves the sound alone; StartRead and the drag handler stop
// that themselves.
void StoryFolio::StopReading() {
  IsAutoPlay = false;
  StopAllRoutines();
  ui_.objHand->SetActive(false);
  ui_.txtCaption->SetText("");
}

void StoryFolio::Hide() {
  // Otherwise OpenBook would still run in the hidden viewer, find no pages and call EndCallback.
  cover_wait_.Cancel();
  if (CurPlaySound) CurPlaySound->Stop(true);
  CurPlaySound = nullptr;
  PageData.clear();
  SetActive(false);
}

void StoryFolio::TurnByButton(int way) {
  if (ui_.FlipBook->IsTurning()) return;
  // Auto play ends even if there is no page that way, so Previous on the first page still stops
  // the automatic turning.
  IsAutoPlay = false;
  if (!HasPage(CurPage + way)) return;
  // The flip gets no action to run, since ChangePage is called below at once. The automatic turn
  // hands ChangePage to the flip instead.
  if (way > 0) {
    ui_.FlipBook->FlipNextPage({});
  } else {
    ui_.FlipBook->FlipBackPage({});
  }
  Rustle();
  ChangePage(CurPage + way);
}

void StoryFolio::OnClick_ShowEdit() {
  if (ui_.FlipBook->IsTurning()) return;
  StopReading();
  // File names count from 0: the page shown as 3 is p_2.png. Nothing is put between the folder and
  // "page", so Folder_Path must end with a separator.
  BookEditor->ShowEditUI(fmt::format("{}page/p_{}.png", Folder_Path, CurPage), PageData[CurPage].spPage,
                         {this, &StoryFolio::OnPageSaved});
}

void StoryFolio::OnPageSaved(const platform::Image& picture) {
  // The page data changes along with the flip book, so a second edit starts from the decorated
  // page.
  PageData[CurPage].spPage = picture.Named(PageData[CurPage].spPage.Name());
  ui_.FlipBook->ChangePageImg(CurPage, PageData[CurPage].spPage);
}

void StoryFolio_UI::OnStart() {
  ShowStoryBook(LessonManager::Instance().CurStep, LessonManager::Instance().CurLesson);
}

void StoryFolio_UI::ShowStoryBook(int step, int lesson) const {
  ui_.objReplay->SetActive(false);
  DataManager& content = DataManager::Instance();
  const SaveManager& storage = SaveManager::Instance();
  // The saved book brings its own pages.
  const auto story = content.GetStoryData(step, lesson, /*IsLoadSprite=*/false);
  const ProfileInfo* avatar = AccountManager::Instance().GetAvater();
  const auto book =
      story && avatar != nullptr
          ? storage.LoadStoryBook(step, lesson, avatar->Avatar_ID, static_cast<int>(story->ScriptList.size()))
          : std::nullopt;
  // The book is also empty when the story or the avatar is missing, so this test covers the use of
  // story below.
  if (!book || book->arPages.empty()) {
    CommonUI::Instance().MoveHome(Container_Main_State::StoryBook);
    return;
  }
  ui_.StoryBook->Show(*story, book->arPages, book->arRecords, {ui_.objReplay, &Node::SetActive, true},
                      book->char_index, content.GetWordgData(step, lesson).value_or(std::vector<WordData>()),
                      storage.GetStorybookPath_by_Player(step, lesson));
}

void StoryFolio_UI::OnClick_Replay() const {
  ui_.objReplay->SetActive(false);
  ui_.StoryBook->StartRead();
}

}  // namespace lyrabee::StoryBookFolio
