#include "shell/scenes/tutorial.h"

#include "core/account/account_manager.h"
#include "engine/animation/motion.h"
#include "platform/machine.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {

void Container_Tutorial_Page::Show() {
  for (const Ref<Node>& target : setup_.TrTargets) {
    // A sway would pull its node back to where that stood under its own parent.
    auto* sway = target->Get<Sway>();
    arParents.push_back({target, target->Parent(), target->SiblingIndex(), sway && sway->IsEnabled()});
    if (sway) sway->SetEnabled(false);
    target->SetParent(*GetNode().Parent());
  }
  UIPanelObject::Show();
  StartRoutine(CoSpeak());
}

void Container_Tutorial_Page::Hide() {
  // Last first, so that each finds its siblings as it left them.
  for (; !arParents.empty(); arParents.pop_back()) {
    const Loan& loan = arParents.back();
    loan.target->SetParent(*loan.parent);
    loan.target->SetSiblingIndex(loan.sibling_index);
    if (loan.was_swaying) loan.target->Get<Sway>()->SetEnabled(true);
  }
  if (speech_) speech_->Stop(false);
  UIPanelObject::Hide();
}

Routine Container_Tutorial_Page::CoSpeak() {
  // The day's notices may open over a tutorial, one after another. The page speaks once it can be seen.
  constexpr int kQuietFrames = 20;
  for (int quiet = 0; quiet < kQuietFrames;) {
    co_await NextFrame();
    quiet = PopupManager::Instance().PopupGroup().ChildCount() == 0 ? quiet + 1 : 0;
  }
  speech_ = SoundManager::Instance().Play(setup_.voice);
}

void Container_Tutorial::OnStart() {
  for (const Node* page : trPages->Children()) arPages.emplace_back(page->Get<Container_Tutorial_Page>());
  ChangePage(0);
}

void Container_Tutorial::ChangePage(int page) {
  CurPage = page;
  HidePages();
  arPages.at(page)->Show();
}

void Container_Tutorial::HidePages() const {
  for (const Ref<Container_Tutorial_Page>& page : arPages) page->Hide();
}

void Container_Tutorial::OnClick_Next() {
  if (CurPage + 1 < std::ssize(arPages)) {
    ChangePage(CurPage + 1);
  } else {
    Finish();
  }
}

void Container_Tutorial::Finish() {
  Dismiss();
  OnFinish.RunOnce();
}

void Container_Tutorial::Dismiss() {
  HidePages();
  SetActive(false);  // Gives up the back key now, not at the end of the frame.
  GetNode().Destroy();
}

void TutorialSlot::ShowIfDue(Node& screen, const Template& prefab, const Action<>& then) {
  const std::string key = AccountManager::Instance().PreferenceKey(name_);
  if (shown_.IsAlive() || App::Machine().preferences.HasKey(key)) return;
  shown_ = screen.Spawn("Tutorial", prefab)->Get<Container_Tutorial>();
  shown_->OnFinish = {&screen, [key, then] {
                        App::Machine().preferences.SetInt(key, 1);
                        then();
                      }};
}

void TutorialSlot::Dismiss() {
  if (shown_.IsAlive()) shown_->Dismiss();
}

}  // namespace lyrabee::Container
