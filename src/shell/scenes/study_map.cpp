/*
 * Leads from a map to a lesson, and to the settings for the study order. The offer to change that
 * order is chained to the tutorial: `ShowTutorialIfDue` passes `ShowStudyTypePopup` on to run when
 * the tutorial is finished. OK then leads through the popup manager's lock to the settings page.
 */
#include "shell/scenes/study_map.h"

#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/content/data_manager.h"
#include "engine/sounds.h"
#include "platform/machine.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {

void StudyMap::Hide() {
  tutorial_.Dismiss();
  UIPanelObject::Hide();
}

void StudyMap::ShowStutyTooltip(Node& target) {
  // The earlier node is lowered before the new one is raised. The other way round, a second touch
  // on the same target would leave it at depth 0.
  if (raised_) raised_->SetDepth(0);
  raised_ = target;
  target.SetDepth(1);
  Tooltip->Show(target, LanguageManager::Instance().GetText("tooltip_learn_order"_key));
  SoundManager::Instance().PlayByMaxCount(Sound("shell/scenes/not-yet"), 1);
}

void StudyMap::ShowTutorialIfDue(const Template& prefab) {
  tutorial_.ShowIfDue(GetNode(), prefab, {this, &StudyMap::ShowStudyTypePopup});
}

void StudyMap::ShowStudyTypePopup() {
  const AccountManager& account = AccountManager::Instance();
  platform::Preferences& preferences = App::Machine().preferences;
  const std::string offered = account.PreferenceKey(offer_name_);
  const std::string page_seen = account.PreferenceKey(GLOBAL::SAVE_STUDY_TYPE_SETTING);
  if (account.IsGuest() || preferences.HasKey(page_seen) || preferences.HasKey(offered)) return;
  // Recorded before the popup opens, so an offer left unanswered is not made again.
  preferences.SetInt(offered, 1);

  const auto open_settings = [this] {
    MainUI->ChangeState(Container_Main_State::Setting, {.page = Container_Setting_State::StudyType});
  };
  const auto answered = [this, open_settings](PopupResult result) {
    if (result == PopupResult::OK) PopupManager::Instance().ShowLock({this, open_settings});
  };
  PopupManager::Instance().ShowChoicePopup(LanguageManager::Instance().GetText("popup_learn_order"_key),
                                           {this, answered}, "예", "아니오");
}

void StudyMap::OpenLesson(int step, int lesson) {
  // Runs at once for a lesson on the device, or as the download's callback.
  const auto open = [this, step, lesson] {
    MainUI->ChangeState(Container_Main_State::ActMap, {.step = step, .lesson = lesson});
  };
  DataManager& content = DataManager::Instance();
  if (content.IsDownLoadedLesson(step, lesson)) {
    open();
  } else {
    content.DownLoadLesson(step, lesson, {this, open});
  }
}

}  // namespace lyrabee::Container
