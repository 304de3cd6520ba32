/*
 * Fills a grid with performances and decides which of them show. `Show` asks the server for the
 * list, and the answer fills the entries and then applies the filter for all steps. Entries are
 * spawned when first needed, kept, and filled again by position. The step filter and the title
 * search both go through `ShowItems`, which changes visibility and not the entries themselves.
 * `IsSearching` keeps the two apart, while `CurStep` outlasts a search and decides where a new
 * performance is made.
 */
#include "shell/widgets/song_gallery.h"

#include <ranges>

#include "base/files.h"
#include "base/text.h"
#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/save_manager.h"
#include "core/content/data_manager.h"
#include "core/media/permission_manager.h"
#include "core/net/network_manager.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {
namespace {

using Gallery = Container_SongFolios;
using Item = Container_SongFolios_Item;

constexpr int kAllSteps = 0;
constexpr int kNewSongLesson = 1;
constexpr float kSearchBarHeight = 220;

// The step's first lesson must be open. Beyond that, either free study is on or the account has
// got past the song activity in that lesson.
bool MayPerform(int step) {
  const AccountManager& account = AccountManager::Instance();
  return account.Info.IsOpenLesson(step, kNewSongLesson) &&
         (account.IsActFreeStudy ||
          account.Info.GetCurStudyInLesson(step, kNewSongLesson) > ActivityIndex::Song);
}

}  // namespace

Gallery::Container_SongFolios(Setup setup)
    : ui_(std::move(setup)),
      scrollOriPos(ui_.scrollView->GetNode().Position()),
      list_size_(ui_.scrollView->GetNode().Size()) {
  // A button's place in the list is its step number, so the first stands for 0, all steps, and the
  // order must not change.
  for (int step = kAllSteps; const Ref<Button>& button : ui_.arStepBtn) {
    button->SetOnClick({this, &Gallery::OnClick_Filter, step++});
  }
  ui_.inputSearch->on_change = {this, [this] { OnValueChanged_Filter(ui_.inputSearch->Value()); }};
}

void Gallery::Show() {
  ui_.objEmptyPanel->SetActive(false);
  UIPanelObject::Show();
  const auto listed = [this](const Json& answer) {
    InitByRemote(answer["playerPerformances"]);
    // Filling an entry shows it, so the filter has to come afterwards.
    OnClick_Filter(kAllSteps);
  };
  NetworkManager::Instance().Request_Study_PerformList({this, listed});
}

void Gallery::InitByRemote(const Json& remote_data) {
  for (std::size_t position = 0; const Json& entry : std::views::reverse(remote_data.Items())) {
    ItemAt(position++).InitByRemote(entry, {this, &Gallery::OnClick_Item});
  }
  ui_.gridItems->Reposition();
}

bool Gallery::ReadSongVideos() {
  const std::vector<std::string> paths = files::ListFiles(SaveManager::Instance().GetSongFolioPath());
  for (std::size_t position = 0; const std::string& path : std::views::reverse(paths)) {
    // The position moves on for videos alone, so the thumbnails beside them leave no gaps.
    if (text::ToLower(path).ends_with(".mp4")) ItemAt(position++).Init(path, {this, &Gallery::OnClick_Item});
  }
  ui_.gridItems->Reposition();
  return !paths.empty();
}

// Grows the list by at most one entry, so callers must count up from 0 without skipping a
// position.
Item& Gallery::ItemAt(std::size_t position) {
  if (position == ItemList.size()) {
    const std::string name = "Song" + std::to_string(position + 1);
    ItemList.emplace_back(ui_.gridItems->GetNode().Spawn(name, ui_.objSongItem)->Get<Item>());
  }
  return *ItemList[position];
}

int Gallery::ShowItems(const std::function<bool(const Item&)>& is_wanted) const {
  int count = 0;
  for (const Ref<Item>& item : ItemList) {
    const bool wanted = is_wanted(*item);
    item->SetActive(wanted);
    count += wanted ? 1 : 0;
  }
  ui_.gridItems->Reposition();
  ui_.scrollView->ResetPosition();
  return count;
}

void Gallery::SetSearching(bool searching) {
  IsSearching = searching;
  ui_.objSearch->SetActive(searching);
  const Vec2 room{0, searching ? kSearchBarHeight : 0};
  // Worked out from the stored place and size, not the present ones, so repeated calls do not push
  // the list further down.
  ui_.scrollView->GetNode().SetPosition(scrollOriPos - room);
  ui_.scrollView->GetNode().SetSize(list_size_ - room);
}

void Gallery::OnClick_Filter(int step) {
  SetSearching(false);
  // The filter for all steps has no lesson of its own: 0 becomes 1, and a new performance then
  // belongs to step 1.
  CurStep = std::clamp(step, 1, GLOBAL::MAX_STEP_COUNT);
  for (int i = 0; const Ref<Button>& button : ui_.arStepBtn) button->SetEnabled(i++ != step);
  const int count = ShowItems([step](const Item& item) { return step == kAllSteps || item.StepNum == step; });
  ui_.objEmptyPanel->SetActive(count == 0);
}

void Gallery::OnClick_Search() {
  if (IsSearching) return;
  for (const Ref<Button>& button : ui_.arStepBtn) button->SetEnabled(true);
  ui_.objEmptyPanel->SetActive(false);
  SetSearching(true);
  ui_.inputSearch->SetValue("");
  ui_.inputSearch->Focus();
  // Needs `IsSearching` to be set already. Empty text matches no title, so the search begins with
  // every entry hidden.
  OnValueChanged_Filter("");
}

void Gallery::OnValueChanged_Filter(const std::string& value) {
  // Input that changes outside a search must not override the step filter.
  if (!IsSearching) return;
  const std::string sought = text::ToLower(value);
  const int count = ShowItems(
      [&](const Item& item) { return !sought.empty() && text::Contains(text::ToLower(item.Title), sought); });
  const LanguageManager& language = LanguageManager::Instance();
  ui_.txtFound->SetText(count > 0 ? language.GetText("my_song_find_result"_key, {std::to_string(count)})
                                  : language.GetText("my_song_find_no_result"_key));
  ui_.txtFound->SetActive(count > 0);
  ui_.objNotFoundItem->SetActive(count == 0);
}

void Gallery::OnClick_GoMakeFolio() {
  if (!MayPerform(CurStep)) {
    const std::string order = LanguageManager::Instance().GetText("tooltip_learn_order"_key);
    return PopupManager::Instance().ShowErrorMessage(text::ReplaceAll(order, "\n", " "));
  }
  // The two permissions are asked for in turn: the microphone check starts from the camera check's
  // action, and its own action opens the performance.
  const auto ask_for_microphone = [this] {
    PermissionManager::Instance().CheckPermission(PermissionType::Microphone,
                                                  {this, &Gallery::OpenPerformance});
  };
  PermissionManager::Instance().CheckPermission(PermissionType::Camera, {this, ask_for_microphone});
}

void Gallery::OpenPerformance() {
  // Copies the step now, so a filter chosen during the download does not change which lesson
  // starts.
  const Action<> open{this, [step = CurStep] {
                        LessonManager::Instance().StartLesson(step, kNewSongLesson,
                                                              ActivityIndex::Perfomance);
                      }};
  DataManager& content = DataManager::Instance();
  if (content.IsDownLoadedLesson(CurStep, kNewSongLesson)) return open();
  content.DownLoadLesson(CurStep, kNewSongLesson, open);
}

void Gallery::OnClick_Item(const std::string& video_Path) const {
  MainUI->PauseBGM();
  // The action that starts the music again goes along with the video, since it was paused just
  // before.
  PopupManager::Instance().ShowVideo(video_Path, false, {MainUI, &Container_Panel_Main::PlayBGM});
}

void Gallery::OnClick_Back() const { MainUI->ChangeState(Container_Main_State::MainMap); }

}  // namespace lyrabee::Container
