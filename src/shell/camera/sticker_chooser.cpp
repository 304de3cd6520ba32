/*
 * Turns a press in a row of buttons into a sticker on the face and marks the button as chosen.
 * Binding happens once, on the first use, and numbers the active children that have a Button in
 * their order. The chosen button is the disabled one, so exactly one is out of use at a time.
 */
#include "shell/camera/sticker_chooser.h"

#include "shell/camera/sticker_camera.h"

namespace lyrabee {
namespace {

constexpr Vec2 kRingOnButton{0, 3};

Picture& PictureOf(const Button& button) {
  return *button.GetNode().GetInChildren<Picture>(Search::kIncludeHidden);
}

}  // namespace

void SongPreform_Popup_Filter::Init() {
  // Set before the work is done, because OnClick_Filter(0) below calls Init again and would
  // recurse without end.
  if (std::exchange(IsInit, true)) return;
  for (Node* cell : ui_.gridGroup->Children()) {
    auto* button = cell->Get<Button>();
    if (button == nullptr || !cell->IsActive()) continue;
    // The size before the button is added is the index it is about to get.
    button->SetOnClick({this, &SongPreform_Popup_Filter::OnClick_Filter, static_cast<int>(arButtons.size())});
    arButtons.emplace_back(button);
  }
  OnClick_Filter(0);
}

void SongPreform_Popup_Filter::Show() {
  Init();
  UIPanelObject::Show();
  if (ui_.btnFilter) ui_.btnFilter->SetEnabled(false);
}

void SongPreform_Popup_Filter::Hide() {
  if (ui_.btnFilter) ui_.btnFilter->SetEnabled(true);
  UIPanelObject::Hide();
}

void SongPreform_Popup_Filter::OnClick_Filter(int index) {
  Init();
  if (index < 0 || index >= std::ssize(arButtons)) return;
  const Ref<Button>& chosen = arButtons[index];
  for (const Ref<Button>& button : arButtons) button->SetEnabled(button != chosen);
  ui_.ARFilter->ChangeItem(index - 1);
  ui_.trSelRound->SetParentKeepingLocal(chosen->GetNode());
  ui_.trSelRound->SetPosition(kRingOnButton);
  if (ui_.IsSwapButtonImg && ui_.btnFilter) PictureOf(*ui_.btnFilter).SetArt(PictureOf(*chosen).GetArt());
  OnSelect(index);
}

}  // namespace lyrabee
