/*
 * Shows one performance and lets its user download, play and rename it. An entry is filled from
 * the server's data or from a file name, and may be filled again later with another performance.
 * Background work therefore checks the entry's present state when it reports back. Whether the
 * video file exists in the song folio decides between playing and downloading, and renaming swaps
 * the title for an input until it is confirmed or given up.
 */
#include "shell/widgets/song_gallery_item.h"

#include "base/files.h"
#include "base/text.h"
#include "core/account/save_manager.h"
#include "core/content/media_readers.h"
#include "core/net/network_manager.h"
#include "engine/background.h"

namespace lyrabee::Container {
namespace {

using Item = Container_SongFolios_Item;

/// Where the file at a server's address belongs in the song folio; empty when the address names no file.
std::string FolioPathOf(const std::string& address) {
  const std::string name = files::Name(address);
  // The two dot names stand for folders, so joined to the folio path they would not name a file in
  // it.
  if (name.empty() || name == "." || name == "..") return {};
  return SaveManager::Instance().GetSongFolioPath() + name;
}

// Accepts a field sent as a number or as a string, and writes a number out as text.
std::string AsSent(const Json& value) { return value.IsNumber() ? value.Dump() : value.AsString(); }

}  // namespace

Item::Container_SongFolios_Item(Setup setup) : ui_(std::move(setup)), stand_in_thumb_(ui_.spThumb->GetArt()) {
  ui_.Btn_DownLoad->SetOnClick({this, &Item::OnClick_Down});
  ui_.Btn_Play->SetOnClick({this, &Item::OnClick_Item});
  ui_.thumb_touch->touch.on_click = {this, &Item::OnClick_Thumb};
  ui_.btnRename->SetOnClick({this, &Item::OnClick_ChangeTitle});
  ui_.btnRenameDone->SetOnClick({this, &Item::OnClick_Change_Done});
  // Enter and a press elsewhere both end the typing. Leaving the gallery drops what was typed.
  ui_.Input_Title->on_focus.emplace_back(this, [this](bool focused) {
    if (!focused && IsShown()) OnClick_Change_Done();
  });
}

void Item::InitByRemote(const Json& entry, PlayAction onClick) {
  Index = entry["songmovieIdx"].AsInt();
  StepNum = entry["step"].AsInt();
  strVideoPath = entry["movieUrl"].AsString();
  // Must be set before `ShowWhereVideoIs`, which looks for this file.
  strLocalPath = FolioPathOf(strVideoPath);
  OnClick = std::move(onClick);
  ui_.txtLesson->SetText(AsSent(entry["lesson"]));
  ui_.txtRecordTime->SetText(AsSent(entry["regDate"]));
  SetTitle(entry["title"].AsString());
  LoadThumb(entry["thumbUrl"].AsString());
  ShowWhereVideoIs();
  ShowRenaming(false);
  SetActive(true);
}

void Item::Init(const std::string& file_path, PlayAction onClick) {
  strVideoPath = strLocalPath = file_path;
  OnClick = std::move(onClick);
  const std::string stem = files::Stem(file_path);
  std::vector<std::string> parts = text::Split(text::ReplaceAll(stem, "+", " "), '_');
  // Missing parts become empty, so the three reads below stay in range. "S2_10$30_My+Song" gives
  // lesson "S2", time "10:30" and title "My Song".
  parts.resize(3);
  ui_.txtLesson->SetText(parts[0]);
  ui_.txtRecordTime->SetText(text::ReplaceAll(parts[1], "$", ":"));
  SetTitle(parts[2]);
  // The second character is the step: "S2" gives 2. The check for empty text is needed because
  // `substr(1, 1)` throws on it. Without a digit the step is 0, and the entry shows under all
  // steps alone.
  StepNum = parts[0].empty() ? 0 : text::ParseInt(parts[0].substr(1, 1)).value_or(0);
  thumb_path_ = files::Parent(file_path) + "/" + stem + ".jpg";
  ShowThumb(thumb_path_);
  ShowWhereVideoIs();
  ShowRenaming(false);
  SetActive(true);
}

void Item::LoadThumb(const std::string& remote_path) {
  const std::string path = FolioPathOf(remote_path);
  if (path != std::exchange(thumb_path_, path)) ui_.spThumb->SetArt(stand_in_thumb_);
  if (!path.empty()) NetworkManager::Instance().Download(remote_path, path, {this, &Item::ShowThumb});
}

// Off the main loop: a long gallery would stall while all its pictures are decoded.
void Item::ShowThumb(const std::string& path) {
  // Shared by both functions, so the picture lives until the second one has run.
  const auto picture = std::make_shared<platform::Image>();
  const Vec2 largest = ui_.spThumb->GetNode().Size() * 2;
  RunInBackground(
      [picture, path, largest] {
        *picture = ReadSprite(path).Shrunk(static_cast<int>(largest.x), static_cast<int>(largest.y));
      },
      {this, [this, picture, path] {
         // The entry may have moved on to another thumbnail meanwhile. A picture for an old path,
         // or an empty one, is dropped.
         if (*picture && path == thumb_path_) ui_.spThumb->SetArt(picture->Named(files::Name(path)));
       }});
}

void Item::OnClick_Down() {
  if (strLocalPath.empty()) return;
  ShowPlace(Place::kDownloading);
  ShowProgress(0);
  // The entry may show another performance by the time the report comes, so it looks for itself.
  NetworkManager::Instance().Download(strVideoPath, strLocalPath,
                                      {this, [this](const std::string&) { ShowWhereVideoIs(); }},
                                      {this, &Item::ShowProgress});
}

void Item::OnClick_Thumb() {
  // Follows whichever button is visible. During a download neither is, so a tap does nothing.
  if (ui_.Btn_Play->IsShown()) {
    OnClick_Item();
  } else if (ui_.Btn_DownLoad->IsShown()) {
    OnClick_Down();
  }
}

void Item::ShowWhereVideoIs() const {
  ShowPlace(files::IsFile(strLocalPath) ? Place::kLocal : Place::kRemote);
}

// Shows exactly one of the play button, the download button and the progress display.
void Item::ShowPlace(Place place) const {
  ui_.spThumb->SetTint(place == Place::kLocal ? kWhite : ui_.remote_tint);
  ui_.Btn_Play->SetActive(place == Place::kLocal);
  ui_.Btn_DownLoad->SetActive(place == Place::kRemote);
  ui_.Obj_DownLoading->SetActive(place == Place::kDownloading);
}

void Item::ShowProgress(int percent) const { ui_.Txt_DownProgress->SetText(std::to_string(percent) + "%"); }

void Item::OnClick_ChangeTitle() {
  ShowRenaming(true);
  ui_.Input_Title->SetValue(Title);
  ui_.Input_Title->Focus();
}

void Item::OnClick_Change_Done() {
  // The done button and the loss of focus can both report the same edit. The first call clears the
  // flag and the second returns here.
  if (!std::exchange(is_typing_, false)) return;
  const std::string rename = text::Trim(ui_.Input_Title->Value());
  // An empty or unchanged name closes the input without a request.
  if (rename.empty() || rename == Title) return Change_Perform_Finish();
  const auto renamed = [this, rename] {
    SetTitle(rename);
    Change_Perform_Finish();
  };
  // The title changes only in the first action. The second closes the input and leaves the old
  // title.
  NetworkManager::Instance().Request_Study_Change_Perform(Index, rename, {this, renamed},
                                                          {this, &Item::Change_Perform_Finish});
}

void Item::Change_Perform_Finish() { ShowRenaming(false); }

void Item::ShowRenaming(bool renaming) {
  is_typing_ = renaming;
  ui_.txtTitle->SetActive(!renaming);
  ui_.btnRename->SetActive(!renaming);
  ui_.Input_Title->SetActive(renaming);
  ui_.btnRenameDone->SetActive(renaming);
}

void Item::SetTitle(std::string title) {
  Title = std::move(title);
  ui_.txtTitle->SetText(Title);
}

}  // namespace lyrabee::Container
