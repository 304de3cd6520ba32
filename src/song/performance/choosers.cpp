/*
 * Drives popups that change the genre, the stage and the dances, on a shared base that switches
 * the opening button off while they are open. The genre popup passes a press to its callback and
 * marks a genre only when ChangeType is called. The dance popup copies the avatar's plan on every
 * opening, its tiles write into that copy, and OnClick_Check writes it back.
 */
#include "song/performance/choosers.h"

#include "engine/random.h"
#include "song/dancer/dancer_puppet.h"

namespace lyrabee::SongPreform {
namespace {

constexpr int kTilesInView = 4;

}  // namespace

void Chooser::Show() {
  UIPanelObject::Show();
  if (opener) opener->SetEnabled(false);
}

void Chooser::Hide() {
  UIPanelObject::Hide();
  if (opener) opener->SetEnabled(true);
}

// --- Genre ---

void SongPreform_SongType::Init(const std::vector<SongType>& typeList, Action<int> onClick) {
  on_click_ = std::move(onClick);
  arButtons.OfferGenres(typeList);
  arButtons.Bind(on_click_);
  // End stands for no genre yet, so Show reports nothing until ChangeType has been called.
  CurType = SongType::End;
}

void SongPreform_SongType::Show() {
  Chooser::Show();
  if (CurType != SongType::End) on_click_(static_cast<int>(CurType));
}

void SongPreform_SongType::Hide() {
  Chooser::Hide();
  OnHide();
}

// Records and marks the genre without reporting it, so the callback can call this without starting
// a loop.
void SongPreform_SongType::ChangeType(SongType type) {
  CurType = type;
  arButtons.Select(static_cast<int>(type));
}

// --- Stage ---

void SongPreform_Popup_Stage::Init() {
  // Later calls return here and so keep the stage that the child has chosen.
  if (std::exchange(bound_, true)) return;
  ui_.arButtons.Bind({this, &SongPreform_Popup_Stage::OnClick_Stage});
  OnClick_Stage(Random::Range(0, ui_.arButtons.Count()));
}

void SongPreform_Popup_Stage::OnClick_Stage(int index) const {
  ui_.arButtons.Select(index);
  // The old stage goes first, so that only one stands there at a time.
  ui_.spStage->DestroyChildren();
  ui_.spStage->Spawn("Stage", ui_.arStageImg.at(index));
}

// --- Dances ---

void SongPreform_Dance_Item::Init(int index, int measure_index, const Template& runAni,
                                  SongDanceType dance_type, Action<int, SongDanceType> onChange) {
  // ChangeDance below reports through OnChange. A tile is set up again on every opening, and its
  // earlier callback must not hear of the first dance.
  OnChange = {};
  MeasureIndex = measure_index;
  ui_.aniDummy->Dress(runAni);
  ui_.txtListNum->SetText(std::to_string(index + 1));
  SetActive(true);
  ChangeDance(static_cast<int>(dance_type));
  OnChange = std::move(onChange);
}

void SongPreform_Dance_Item::ChangeDance(int dance_type) {
  // The dances form a ring from 1 to kDanceCount: a step left from 1 gives 0 and lands on the
  // last, a step right from the last lands on 1. The letter follows from the number, so 2 shows B.
  if (dance_type < 1) dance_type = kDanceCount;
  if (dance_type > kDanceCount) dance_type = 1;
  DanceType = static_cast<SongDanceType>(dance_type);
  ui_.aniDummy->Dance(DanceType);
  ui_.txtDanceNum->SetText({static_cast<char>('A' + dance_type - 1)});
  OnChange(MeasureIndex, DanceType);
}

SongPreform_Dance_Item& SongPreform_Popup_Dance::Tile(int index) const {
  return *ui_.gridGroup->GetNode().Child(index).Get<SongPreform_Dance_Item>();
}

void SongPreform_Popup_Dance::Show() {
  Chooser::Show();
  Init();
}

void SongPreform_Popup_Dance::Init() {
  const SongPreform_Character& avatar = *ui_.Character;
  const std::vector<int> sung = SungMeasures(avatar.MeasureList, TileCount());
  MaxItem = static_cast<int>(sung.size());

  // What follows the last tile idles.
  arDanceList = avatar.DanceList;
  // With every tile in use and the last one on measure 9 of 12, the plan is cut to 10 entries and
  // the next line adds two idle ones. With tiles to spare, nothing is cut.
  if (MaxItem == TileCount()) arDanceList.resize(sung.back() + 1);
  arDanceList.resize(avatar.MeasureList.size(), SongDanceType::Idle);

  for (int i = 0; i < MaxItem; ++i) {
    Tile(i).Init(i, sung[i], DancerTemplate(avatar.CurAvatarType, avatar.CurSongType), arDanceList[sung[i]],
                 {this, &SongPreform_Popup_Dance::ChangeDance});
  }
  // Comes after the tiles' own Init, which switches each of them on; this hides those out of view
  // or without a measure.
  UpdateItem(0);
}

void SongPreform_Popup_Dance::UpdateItem(int front_index) {
  if (front_index < 0) return;
  CurFrontIndex = front_index;
  const int end = front_index + kTilesInView;
  for (int i = 0; i < TileCount(); ++i) {
    Tile(i).SetActive(i >= front_index && i < std::min(end, MaxItem));
    Tile(i).LineActive(i != front_index);
  }
  ui_.btnLeft->SetActive(front_index > 0);
  // This also limits the scrolling, as only a negative index is refused above. With six measures
  // the right arrow goes at front index 2, where 2 + 4 = 6.
  ui_.btnRight->SetActive(end < MaxItem);
  ui_.gridGroup->Reposition();
}

void SongPreform_Popup_Dance::OnClick_Check() {
  std::vector<SongDanceType>& plan = ui_.Character->DanceList;
  // Copies no more than both lists hold, so the avatar's plan keeps its length.
  std::copy_n(arDanceList.begin(), std::min(plan.size(), arDanceList.size()), plan.begin());
  Hide();
}

}  // namespace lyrabee::SongPreform
