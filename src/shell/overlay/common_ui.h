#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/account/global.h"
#include "core/account/shell_types.h"
#include "core/account/singleton.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/overlay_types.h"

namespace lyrabee::Container {

class CommonUI_Affordance;
class CommonUI_Feedback;
class CommonUI_HPBar;
class CommonUI_Result;
class CommonUI_Title;
class UICommonButton;

/// The shell's facade. It outlives scenes, takes the app into and out of activities, owns the back key and
/// the common buttons, and is the one door to the overlay that lies over every activity.
class CommonUI : public Singleton<CommonUI> {
 public:
  static constexpr int kCommonButtonCount = 3;

  struct Setup {
    std::array<Ref<UICommonButton>, kCommonButtonCount> arBtnCommon;
    Ref<Node> Obj_TouchLock;
    Ref<Node> objLoadingRing;
    Ref<CommonUI_Title> objTitle;
    Ref<CommonUI_Result> objResult;
    Ref<CommonUI_Feedback> objFeedback;
    Ref<CommonUI_HPBar> objHPBar;
    Ref<CommonUI_Affordance> objAffordance;
  };
  explicit CommonUI(Setup setup);

  // --- Changes of scene. They return at once. ---

  /// Covers the screen, loads the activity's content and scene, and shows the Home button.
  void ShowActivity(const ActData& actData);
  /// Goes to that screen of the main scene.
  void MoveHome(Container_Main_State move_state);
  /// Goes to the sign-in scene. Whether the next launch signs in by itself is the caller's business.
  void Logout();
  void GoToSessionStart();

  // --- The touch blocker, which also switches the back key off. It is a flag, not a counter. ---

  void ShowLoading_Ring();
  void HideLoading_Ring();
  void TouchLock(bool isEnable);

  // --- The activity overlay ---

  /// `callback` runs after 1 s for TryAgain, 2.2 s for Right, and about 4 s for Complete.
  void ShowFeedback(FeedbackType type, Action<> callback = {});

  /// Shows the bar with all six hearts.
  void ShowHeart();
  void HideHeart();
  void SubHeart(int count);
  /// May be below 0.
  int GetCurHeart() const;
  bool IsFullHeart() const;
  void SetScoreText(int score);
  CommonUI_HPBar& GetHPBar() const;

  /// After 10 s without a touch, shows `guide_object` at half size on a board: see how_to.h.
  void StartAffordance(const Template& guide_object);
  /// The same with a bare hand, which touches the first world position or drags from it to the second.
  void StartAffordance(Affordance_Type eType, const std::vector<Vec2>& positions);
  void StopAffordance();
  bool IsShowAffordance() const;

  /// `message_1` is the points, `message_2` the path of a video to share. `Fail` also reports the lost stage.
  void ShowResult(Action<> callback_retry, Action<> callback_next, ResultPopupType result_type,
                  const std::string& message_1 = {}, const std::string& message_2 = {});

  /// Takes away all that an activity may have left on the overlay, and drops its actions.
  void Clear_Part_Atcivity();
  void Init_Part_Atcivity();

  // --- The common buttons (common_ui_controls.cpp). A press hides the button, then runs its action. ---

  void ShowCommonButton(CommonButtonType commonType, Action<> _callback);
  void HideCommonButton(CommonButtonType commonType);
  /// The buttons keep their actions.
  void AllHideCommonButton();
  void SetCommonAlpha(CommonButtonType commonType, float alpha);
  void OnCommonClick(CommonButtonType commonType);
  /// Leaves only Home, with the action that leads out of an activity.
  void ShowHomebutton();

  // --- The back key's stack (common_ui_controls.cpp). Screens use `OnBackKey`. ---

  int Add_EscapeEvent(Action<> onEscape);
  void Remove_EscapeEvent(int unique_idx);
  void Clear_EscapeEvents() { EscapeList.clear(); }

  /// A restart opens the current activity again, not its place in the lesson.
  bool IsTestMode = false;
  /// The built-in tables have been read in this run.
  bool IsLoaded = false;
  /// The profile scene is to open on its create page.
  bool IsMoveCreateCharacter = false;
  /// For development: every preference is deleted at launch.
  bool RemoveSaveData = false;
  /// The screen on which the main scene opens next.
  Container_Main_State MoveToStage = Container_Main_State::MainMap;
  /// A step that has just been completed and not yet celebrated; 0 for none.
  int ClearStep = 0;

  const Ref<Node> Obj_TouchLock;
  const Ref<CommonUI_HPBar> objHPBar;
  const Ref<CommonUI_Feedback> objFeedback;

 protected:
  void RegisterInstance() override;
  void OnUpdate() override;

 private:
  Routine CoShowTitle(ActCode code);
  void StartActivity(ActCode actCode);
  Routine CoStartActivity(ActCode actCode);
  void OnHome();
  void OnExitAnswer(PopupResult result);
  Routine CoMoveHome();
  /// Breaks off whatever is going on, as an error's follow-up must.
  void BreakOffTo(const char* scene);

  UICommonButton& ButtonOf(CommonButtonType type) const;
  void PressWayOut();
  void UpdateBackKey();

  Setup ui_;
  /// Shown for as long as an activity runs, and holding its claim on the back key.
  Ref<Node> activity_;
  std::array<Action<>, kCommonButtonCount> arCommonCallback;
  std::vector<EscapeEvent> EscapeList;
  int Escape_Count = 0;
  /// The game time left in which a second back press quits.
  float ExitTime = 0;
};

}  // namespace lyrabee::Container
