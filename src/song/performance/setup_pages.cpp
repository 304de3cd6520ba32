/*
 * Runs the set-up pages for sticker, avatar, background and genre. A page reads the stored choice
 * from the shared controller when it is shown, marks it, and writes a new one back as soon as it
 * is made. The avatar and background pages build their items on the first showing and reuse them.
 * The genre page also holds the song it plays, which stops when the page is hidden.
 */
#include "song/performance/setup_pages.h"

#include <algorithm>

#include "base/log.h"
#include "song/performance/lesson_lock.h"

namespace lyrabee::SongPreform {

// --- Sticker ---

void SongPreform_Setting_AR::Show() {
  ui_.PopupFilter->Init();
  ui_.PopupFilter->OnClick_Filter(ui_.SongUI->AR_Index);
  ui_.PopupFilter->Show();
  ui_.PopupFilter->OnSelect = {this, &SongPreform_Setting_AR::ChangedFilter};
  ui_.objARGroup->SetActive(true);
  UIPanelObject::Show();
}

void SongPreform_Setting_AR::Hide() {
  ui_.objARGroup->SetActive(false);
  UIPanelObject::Hide();
}

// --- Avatar ---

void SongPreform_Setting_Avatar_Item::Init(SongAvatarType avatar_type, Action<SongAvatarType> onClick) {
  const bool locked = IsLockedBelow(static_cast<int>(avatar_type), ui_.txtTooltip.Get());
  ui_.objLock->SetActive(locked);
  ui_.objFigure->SetActive(!locked);
  // A locked item keeps an empty `OnClick`, and that is what makes `OnClick_Avatar` ignore its
  // taps.
  if (locked) return;
  Avatar_Type = avatar_type;
  OnClick = std::move(onClick);
}

void SongPreform_Setting_Avatar_Item::Enable() const {
  ui_.btnAvatar->SetEnabled(true);
  StopBounce(GetNode());
}

void SongPreform_Setting_Avatar_Item::OnClick_Avatar() const {
  if (!OnClick) return;
  OnClick(Avatar_Type);
  // `OnClick` leads to `SelectAvatar`, whose `Enable` calls stop the bounce of all items, so this
  // one must start bouncing afterwards.
  Bounce(GetNode());
}

void SongPreform_Setting_Avatar::Show() {
  // Starting at the number already built makes a later showing add nothing, so locks are decided
  // once.
  for (int i = static_cast<int>(arItems.size()); i < ui_.trItems.Count(); ++i) {
    arItems.emplace_back(ui_.trItems.At(i).GetNode().Get<SongPreform_Setting_Avatar_Item>());
    arItems.back()->Init(static_cast<SongAvatarType>(i), {this, &SongPreform_Setting_Avatar::SelectAvatar});
  }
  SelectAvatar(ui_.SongUI->AvatarType);
  UIPanelObject::Show();
}

void SongPreform_Setting_Avatar::SelectAvatar(SongAvatarType avatar_type) const {
  ui_.SongUI->AvatarType = avatar_type;
  for (const auto& item : arItems) item->Enable();
  ui_.trItems.MoveMarkTo(static_cast<int>(avatar_type));
}

// --- Background ---

void SongPreform_Setting_BG_Item::Init(int index) {
  IsLock = IsLockedBelow(index, ui_.txtTooltip.Get());
  ui_.objLock->SetActive(IsLock);
  if (!IsLock) BG_Index = index;
}

void SongPreform_Setting_BG_Item::ShowSelected(bool selected) const {
  if (IsLock) return;
  ui_.btnBG->SetEnabled(!selected);
  ui_.objSelected->SetActive(selected);
}

void SongPreform_Setting_BG::Show() {
  const Node& items = ui_.trItems->GetNode();
  for (int i = static_cast<int>(arItems.size()); i < items.ChildCount(); ++i) {
    arItems.emplace_back(items.Child(i).Get<SongPreform_Setting_BG_Item>());
    arItems.back()->Init(i);
  }
  ui_.trItems->on_center = {this, &SongPreform_Setting_BG::CenterOn};
  UIPanelObject::Show();
  // The stored index is read now, not after the delay, so a centring during the wait that
  // overwrites `BG_Index` cannot change where the view goes.
  After(kPageSettleSeconds,
        [this, stored = ui_.SongUI->BG_Index] { ui_.trItems->CenterOn(arItems.at(stored)->GetNode()); });
}

void SongPreform_Setting_BG::CenterOn(Node& obj) const {
  // A locked background in the middle still clears the others' marks, but `BG_Index` keeps the
  // last open choice.
  for (const auto& item : arItems) {
    if (&item->GetNode() != &obj) {
      item->OutCenter();
    } else if (!item->IsLock) {
      item->OnCenter();
      ui_.SongUI->BG_Index = item->BG_Index;
      log::Debug("SongUI.BG_Index : {}", item->BG_Index);
    }
  }
}

// --- Genre ---

void SongPreform_Setting_Genre::Init(const std::vector<SongType>& typeList) {
  const SongType stored = ui_.SongUI->RecordSongType;
  // With jazz stored, a list of rock and edm gives rock; an empty list keeps jazz and never
  // reaches `front()`.
  CurType = typeList.empty() || std::ranges::count(typeList, stored) > 0 ? stored : typeList.front();
  ui_.arButtons.OfferGenres(typeList);
  ui_.arButtons.Bind({this, [this](int index) { ChangeType(static_cast<SongType>(index)); }});
}

void SongPreform_Setting_Genre::Show() {
  Init(CurrentSong()->SongTypeList);
  UIPanelObject::Show();
  ChangeType(CurType);
}

void SongPreform_Setting_Genre::Hide() {
  UIPanelObject::Hide();
  StopSong();
}

void SongPreform_Setting_Genre::ChangeType(SongType type) {
  CurType = type;
  ui_.SongUI->ChangeSongType(type);
  const int chosen = static_cast<int>(type);
  for (int i = 0; i < ui_.arButtons.Count(); ++i) {
    Node& button = ui_.arButtons.At(i).GetNode();
    ui_.dress(button, i == chosen);
    (i == chosen ? Bounce : StopBounce)(button);
  }
  ui_.arButtons.Select(chosen);

  // The old song stops first, so two never overlap, and a genre the song lacks leaves silence.
  StopSong();
  if (const auto* genre = CurrentSong()->FindGenre(type))
    sdSong = Container::SoundManager::Instance().Play(genre->acSong);
}

void SongPreform_Setting_Genre::StopSong() {
  // The handle is cleared as it is read, so a second call, or one for a page that was never shown,
  // does nothing.
  if (const auto song = std::exchange(sdSong, nullptr)) song->Stop(false);
}

}  // namespace lyrabee::SongPreform
