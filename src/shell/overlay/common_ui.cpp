/*
 * Leads the app between the main scene and activities, and forwards overlay calls to the
 * components that do the work. Entering goes from `ShowActivity` through the title cover to
 * `CoStartActivity`; leaving goes from `OnHome` through `MoveHome` to `CoMoveHome`. The longer
 * steps are routines on this object, so `BreakOffTo` can stop them all at once. `activity_` is
 * active from the start of an activity until the overlay is cleared, and so marks whether one is
 * running.
 */
#include "shell/overlay/common_ui.h"

#include "core/account/language_manager.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/scenes.h"
#include "platform/machine.h"
#include "shell/overlay/affordance.h"
#include "shell/overlay/feedback.h"
#include "shell/overlay/hp_bar.h"
#include "shell/overlay/popup_manager.h"
#include "shell/overlay/result.h"
#include "shell/overlay/title_cover.h"

namespace lyrabee::Container {
namespace {

constexpr double kCoverDelay = 0.1;
constexpr double kHomeDelay = 0.5;

}  // namespace

// The three public references are declared before `ui_`, so they are copied out of `setup` before
// it is moved from.
CommonUI::CommonUI(Setup setup)
    : Obj_TouchLock(setup.Obj_TouchLock),
      objHPBar(setup.objHPBar),
      objFeedback(setup.objFeedback),
      ui_(std::move(setup)) {}

void CommonUI::RegisterInstance() {
  Singleton::RegisterInstance();
  activity_ = GetNode().Add("ActivityBackKey").Hidden();
  // The claim belongs to a node that is shown only during an activity, where the back key acts as
  // a press on Back or Home.
  OnBackKey(*activity_, {this, &CommonUI::PressWayOut});
  AllHideCommonButton();
  Init_Part_Atcivity();
  if (RemoveSaveData) App::Machine().preferences.DeleteAll();
}

// --- Changes of scene ---

void CommonUI::ShowActivity(const ActData& actData) {
  // Must precede the next line, because clearing also hides `activity_`.
  Clear_Part_Atcivity();
  activity_->SetActive(true);  // Before the scene is built, so that its own claims lie above.
  StartRoutine(CoShowTitle(actData.Code));
}

Routine CommonUI::CoShowTitle(ActCode code) {
  Scenes::Load(GLOBAL::SCENE_LOADING);
  co_await NextFrame();
  co_await Seconds(kCoverDelay);
  AllHideCommonButton();
  // The cover receives the next step as an action, and `CoStartActivity` takes it away only when
  // the scene has loaded.
  ui_.objTitle->Show(code, {this, &CommonUI::StartActivity, code});
}

void CommonUI::StartActivity(ActCode actCode) { StartRoutine(CoStartActivity(actCode)); }

Routine CommonUI::CoStartActivity(ActCode actCode) {
  co_await Scenes::Loaded(GLOBAL::ActSceneName(actCode));
  ShowHomebutton();
  ui_.objTitle->Hide();
}

void CommonUI::ShowHomebutton() {
  AllHideCommonButton();
  ShowCommonButton(CommonButtonType::Home, {this, &CommonUI::OnHome});
}

void CommonUI::OnHome() {
  // With the result up the activity is over, so nothing is asked. A story also leaves without a
  // question, but returns to the book screen.
  if (ui_.objResult->IsShown()) {
    MoveHome(Container_Main_State::ActMap);
  } else if (LessonManager::Instance().CurActivity.Code == ActCode::StoryFolio) {
    MoveHome(Container_Main_State::StoryBook);
  } else {
    PopupManager::Instance().ShowChoicePopup(LanguageManager::Instance().GetText("popup_act_exit"_key),
                                             {this, &CommonUI::OnExitAnswer});
  }
}

void CommonUI::OnExitAnswer(PopupResult result) {
  if (!activity_->IsActive()) return;  // An error has ended the activity while the question was up.
  if (result == PopupResult::OK) {
    MoveHome(Container_Main_State::ActMap);
  } else {
    // The press that raised the question has hidden the Home button, so staying must bring it
    // back.
    ShowHomebutton();
  }
}

void CommonUI::MoveHome(Container_Main_State move_state) {
  // Stored rather than passed on, since the main scene is loaded later and opens on the screen
  // named here.
  MoveToStage = move_state;
  StartRoutine(CoMoveHome());
}

Routine CommonUI::CoMoveHome() {
  // Blocks touches and the back key for the whole move; the clearing at the end lifts the block.
  ShowLoading_Ring();
  co_await Seconds(kHomeDelay);
  // The empty scene takes the activity's place for a frame, so that tweens, sounds and lesson data
  // are dropped before the main scene is loaded.
  Scenes::Load(GLOBAL::SCENE_EMPTY);
  co_await NextFrame();
  tween::CancelAll();
  SoundManager::Instance().StopAllSound();
  DataManager::Instance().ClearCurLessonData();
  Scenes::Load(GLOBAL::SCENE_CONTAINER_MAIN);
  co_await EndOfFrame();
  Clear_Part_Atcivity();
}

void CommonUI::Logout() {
  if (Scenes::ActiveName() != GLOBAL::SCENE_LOGIN) BreakOffTo(GLOBAL::SCENE_LOGIN);
}

void CommonUI::GoToSessionStart() { BreakOffTo(GLOBAL::SCENE_START); }

void CommonUI::BreakOffTo(const char* scene) {
  // A move that is still waiting would otherwise load its own scene over this one.
  StopAllRoutines();
  // Unlike `MoveHome`, this also resets `MoveToStage`, so the main scene next opens on its map
  // unless another screen is chosen.
  Init_Part_Atcivity();
  AllHideCommonButton();
  SoundManager::Instance().StopAllSound();
  Scenes::Load(scene);
}

// --- The touch blocker ---

void CommonUI::ShowLoading_Ring() {
  TouchLock(true);
  ui_.objLoadingRing->SetActive(true);
}

void CommonUI::HideLoading_Ring() {
  TouchLock(false);
  ui_.objLoadingRing->SetActive(false);
}

void CommonUI::TouchLock(bool isEnable) { Obj_TouchLock->SetActive(isEnable); }

// --- The activity overlay ---

void CommonUI::ShowFeedback(FeedbackType type, Action<> callback) {
  objFeedback->ShowFeedback(type, std::move(callback));
}

void CommonUI::ShowHeart() { objHPBar->Show(); }
void CommonUI::HideHeart() { objHPBar->Hide(); }
void CommonUI::SubHeart(int count) { objHPBar->SubHeart(count); }
int CommonUI::GetCurHeart() const { return objHPBar->CurHeart; }
bool CommonUI::IsFullHeart() const { return objHPBar->IsFull(); }
void CommonUI::SetScoreText(int score) { objHPBar->SetScoreText(score); }
CommonUI_HPBar& CommonUI::GetHPBar() const { return *objHPBar; }

void CommonUI::StartAffordance(const Template& guide_object) {
  ui_.objAffordance->StartAffordance(guide_object);
}

void CommonUI::StartAffordance(Affordance_Type eType, const std::vector<Vec2>& positions) {
  ui_.objAffordance->StartAffordance(eType, positions);
}

void CommonUI::StopAffordance() { ui_.objAffordance->StopAffordance(); }
bool CommonUI::IsShowAffordance() const { return ui_.objAffordance->IsShowAffordance; }

void CommonUI::ShowResult(Action<> callback_retry, Action<> callback_next, ResultPopupType result_type,
                          const std::string& message_1, const std::string& message_2) {
  // A film plays on under the exit question, so a slow server may answer its end when the child is home.
  if (Scenes::ActiveName() == GLOBAL::SCENE_CONTAINER_MAIN) return;
  // Otherwise a count still running could bring the hint up during the result.
  StopAffordance();
  if (result_type == ResultPopupType::Fail) LessonManager::Instance().GameClearCheck();
  ui_.objResult->Show(std::move(callback_retry), std::move(callback_next), result_type, message_1, message_2);
}

// Leaves `MoveToStage` and the common buttons alone. `CoMoveHome` relies on the former: it clears
// after loading the main scene, and the chosen screen must survive that.
void CommonUI::Clear_Part_Atcivity() {
  ui_.objTitle->Hide();
  ui_.objResult->Hide();
  HideHeart();
  objFeedback->Hide();
  HideLoading_Ring();
  StopAffordance();
  activity_->SetActive(false);
}

void CommonUI::Init_Part_Atcivity() {
  MoveToStage = Container_Main_State::MainMap;
  Clear_Part_Atcivity();
}

}  // namespace lyrabee::Container
