/*
 * Steps through the pages by hiding all of them before showing the current one, and past either
 * end changes the controller's state instead.
 */
#include "song/performance/setup_wizard.h"

namespace lyrabee::SongPreform {

void SetupWizard::Init() {
  if (arPages.empty()) {
    for (const Node* page : ui_.trPages->Children()) arPages.emplace_back(page->Get<UIPanelObject>());
  }
  // The pages must be collected before `LastPage` is asked: four pages give 3, none would give -1.
  CurPage = ui_.SongUI->CurState == recording_ ? LastPage() : 0;
}

void SetupWizard::Play() {
  ChangePage(CurPage);
  ActivityPanelObject::Play();
}

void SetupWizard::ChangePage(int page) {
  CurPage = page;
  HidePages();
  arPages.at(page)->Show();
}

void SetupWizard::OnClick_Prev() {
  if (CurPage > 0) {
    ChangePage(CurPage - 1);
  } else {
    ui_.SongUI->ChangeState(SongPreform_State::Select);
  }
}

void SetupWizard::OnClick_Next() {
  if (CurPage < LastPage()) {
    ChangePage(CurPage + 1);
  } else {
    LeaveLastPage();
    ui_.SongUI->ChangeState(recording_);
  }
}

void SetupWizard::HidePages() const {
  for (const auto& page : arPages) page->Hide();
}

}  // namespace lyrabee::SongPreform
