/*
 * Runs the launch as one coroutine: title, guide, consent and onboarding where their keys are not
 * stored yet, then the session requests. After the timed title, a stage ends when a node is hidden
 * or a flag is set, and the coroutine polls for that. The two small components before it just load
 * a further scene. The requests form a chain of resource reload, session start and login, and a
 * failure in any of the three logs out.
 */
#include "shell/scenes/container_start.h"

#include "core/account/account_manager.h"
#include "core/account/setting_manager.h"
#include "core/net/network_manager.h"
#include "engine/audio_source.h"
#include "engine/scenes.h"
#include "platform/machine.h"
#include "shell/overlay/common_ui.h"
#include "shell/scenes/start_scenes.h"

namespace lyrabee::Container {
namespace {

constexpr double kTitleSeconds = 2;
constexpr double kGuideSeconds = 3;

platform::Preferences& Preferences() { return App::Machine().preferences; }

Wait UntilHidden(Ref<Node> node) {
  return Until([node = std::move(node)] { return !node->IsActive(); });
}

}  // namespace

void Container_First::OnStart() { Scenes::Load(kInitScene); }

void Container_Init::OnStart() { Scenes::Load(GLOBAL::SCENE_START); }

void Container_Start::OnStart() {
  ui_.Obj_Title->SetActive(true);
  ui_.Obj_ARGuide->SetActive(false);
  StartRoutine(CoStart());
  if (SettingManager::Instance().Info.IsPlayBGM) ui_.music->Play();
}

Routine Container_Start::CoStart() {
  co_await Seconds(kTitleSeconds);
  co_await CoShowGuide();
  if (!Preferences().HasKey(GLOBAL::SAVE_PUSH_AGREE)) co_await CoAskPushConsent();
  if (!Preferences().HasKey(GLOBAL::SAVE_VIEW_SPLASH)) co_await CoShowOnboarding();
  Finish();
}

Routine Container_Start::CoShowGuide() {
  ui_.Obj_Title->SetActive(false);
  ui_.Obj_ARGuide->SetActive(true);
  // The timer runs the same method as a click, so whichever comes first hides the guide and ends
  // the wait below.
  tween::Call(kGuideSeconds, {this, &Container_Start::OnClick_Next});
  co_await UntilHidden(ui_.Obj_ARGuide);
  ui_.Obj_ARGuide->SetActive(true);  // It is the background of what follows.
}

Routine Container_Start::CoAskPushConsent() {
  const Action<> answered{this, [this] { consent_answered_ = true; }};
  // Both callbacks are the same action, so either outcome lets the routine go on.
  SettingManager::Instance().CheckPushAgree(answered, answered);
  co_await Until([this] { return consent_answered_; });
  // Stored after the answer and not before, so a launch that is broken off at the question asks it
  // again next time.
  Preferences().SetInt(GLOBAL::SAVE_PUSH_AGREE, 1);
}

Routine Container_Start::CoShowOnboarding() {
  ui_.Obj_ARGuide->SetActive(false);
  const Ref<Node> pages = GetNode().Spawn("Onboarding", ui_.objSplash);
  co_await UntilHidden(pages);
  Preferences().SetInt(GLOBAL::SAVE_VIEW_SPLASH, 1);
  pages->SetActive(true);  // Something to look at while the server answers.
}

void Container_Start::Finish() {
  // `exchange` sets the flag and gives back its old value, so a second call stops here and the
  // requests go out once.
  if (std::exchange(IsDone, true)) return;
  tween::CancelAll();
  const Action<> failed{this, &Container_Start::SessonStart_Fail};
  const auto start_session = [this, failed] {
    NetworkManager::Instance().Request_Session_Start({this, &Container_Start::SessonStart_Success}, failed);
  };
  NetworkManager::Instance().Request_Reload_Resource({this, start_session}, failed);
}

void Container_Start::SessonStart_Success() {
  const int user = AccountManager::Instance().UserID;
  // A user number of 0 counts as no account, and like a missing auto-login key it leads to a
  // logout instead of a login request.
  if (!Preferences().HasKey(GLOBAL::SAVE_AUTO_LOGIN) || user == 0) {
    CommonUI::Instance().Logout();
    return;
  }
  NetworkManager::Instance().Request_Session_Login({.userIdx = user},
                                                   {this, [](int) { Scenes::Load(GLOBAL::SCENE_LOAD); }},
                                                   {this, [this](int) { SessonStart_Fail(); }});
}

void Container_Start::SessonStart_Fail() { CommonUI::Instance().Logout(); }

}  // namespace lyrabee::Container
