/*
 * Lets the child give each sung measure a dance, and holds the measure search and the dancing
 * figure that the dance popup uses too. Show empties the list of measures and runs Init after a
 * delay; Init finds the measures, fills the previews and number buttons and selects the first.
 * Each pick is written straight into the avatar's DanceList and leads to the next number or, after
 * the last, to the Dance state.
 */
#include "song/performance/dance_page.h"

#include "song/dancer/dancer_puppet.h"
#include "song/performance/setup_pages.h"

namespace lyrabee::SongPreform {

std::vector<int> SungMeasures(const std::vector<Container::SongMeasureInfo>& measures, int most) {
  std::vector<int> sung;
  // Stops as soon as there are enough, and the result stays in rising order. Sung flags of no,
  // yes, yes, no, yes with a limit of 2 give 1 and 2.
  for (int i = 0; i < std::ssize(measures) && std::ssize(sung) < most; ++i) {
    if (measures[i].IsLyrics) sung.push_back(i);
  }
  return sung;
}

void DanceDummy::Dress(const Template& runAni) {
  GetNode().DestroyChildren();
  // An empty template leaves no figure, and Dance then does nothing.
  figure_ = runAni ? GetNode().Spawn("Figure", runAni)->Get<Animator>() : nullptr;
}

void DanceDummy::Dance(SongDanceType dance) const {
  if (!figure_) return;
  figure_->SetDefaultState(DanceState(dance));  // So that it still dances after it was hidden.
  figure_->Play(DanceState(dance));
}

void SongPreform_Setting_Dance_Item::Init(int index, const Template& runAni,
                                          const Action<SongDanceType>& onChange) {
  // Positions count from 0 and dances from 1, so the first button picks dance 1.
  const auto dance = static_cast<SongDanceType>(index + 1);
  SetActive(true);
  ui_.aniDummy->Dress(runAni);
  ui_.aniDummy->Dance(dance);
  ui_.btnDance->SetOnClick({this, [onChange, dance] { onChange(dance); }});
}

void SongPreform_Setting_Dance::Show() {
  UIPanelObject::Show();
  // Until Init has run, the empty list also makes OnSelectDance ignore presses.
  measures_.clear();  // They may be another genre's.
  After(kPageSettleSeconds, [this] { Init(); });
}

void SongPreform_Setting_Dance::Init() {
  const SongPreform_UI& choices = *ui_.SongUI;
  const auto* genre = CurrentSong()->FindGenre(choices.RecordSongType);
  // Takes no more measures than there are number buttons. Without a genre the list stays empty,
  // which disables the previews and hides the numbers and the mark.
  if (genre != nullptr) measures_ = SungMeasures(genre->MeasureList, static_cast<int>(ui_.arBtnItems.size()));

  for (int i = 0; i < ui_.trDanceGroup.Count(); ++i) {
    auto& preview = *ui_.trDanceGroup.At(i).GetNode().Get<SongPreform_Setting_Dance_Item>();
    preview.Init(i, DancerTemplate(choices.AvatarType, choices.RecordSongType),
                 {this, &SongPreform_Setting_Dance::OnSelectDance});
    preview.Enable(!measures_.empty());
  }
  ui_.trDanceGroup.mark->SetActive(!measures_.empty());

  for (int i = 0; i < std::ssize(ui_.arBtnItems); ++i) {
    const NumberButton& item = ui_.arBtnItems[i];
    item.button->SetActive(i < MaxCount());
    // A button past the last measure has no entry in measures_ to read.
    if (i >= MaxCount()) continue;
    item.number->SetText(std::to_string(i + 1));
    item.button->SetOnClick({this, &SongPreform_Setting_Dance::OnSelectNum, i, measures_[i]});
  }
  ui_.gridGroup->Reposition();
  if (!measures_.empty()) OnSelectNum(0, measures_.front());
}

void SongPreform_Setting_Dance::OnSelectNum(int index, int measure_index) {
  // Set before RefreshDanceItem, which looks up the dance of this measure.
  MeasureIndex = measure_index;
  CurPage = index;
  RefreshDanceItem();
  for (int i = 0; const NumberButton& item : ui_.arBtnItems) {
    item.button->SetEnabled(i != index);
    item.selection->SetActive(i++ == index);
  }
}

void SongPreform_Setting_Dance::RefreshDanceItem() const {
  const auto& plan = ui_.SongUI->Character->DanceList;
  // Dance 1 is button 0. A value below 1 gives a negative index, for which Select enables every
  // button and leaves the mark. A measure beyond the plan changes nothing.
  if (MeasureIndex < std::ssize(plan)) ui_.trDanceGroup.Select(static_cast<int>(plan[MeasureIndex]) - 1);
}

void SongPreform_Setting_Dance::OnSelectDance(SongDanceType dance_type) {
  if (CurPage >= MaxCount()) return;
  ui_.SongUI->Character->DanceList.at(MeasureIndex) = dance_type;
  ui_.arBtnItems[CurPage].body->SetArt(ui_.spSelected);
  // With three measures, a pick on page 2 makes 2 + 1 == 3 and leaves the page. A pick on an
  // earlier number that was chosen again just moves on to the one after it.
  if (CurPage + 1 == MaxCount()) {
    ui_.SongUI->ChangeState(SongPreform_State::Dance);
  } else {
    OnSelectNum(CurPage + 1, measures_[CurPage + 1]);
  }
}

}  // namespace lyrabee::SongPreform
