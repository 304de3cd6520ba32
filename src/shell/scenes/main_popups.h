#pragma once

#include <string>
#include <vector>

#include "core/content/movie_play_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/scroll_view.h"
#include "shell/overlay/panels.h"

// The popups of the main scene. Each is built afresh, and destroys itself when it closes.

namespace lyrabee::Container {

/// The server's banners for a notice or an event, side by side in a pager.
class Container_Popup_MainNotice : public UIPanelObject {
 public:
  struct Setup {
    Ref<Node> board;
    Ref<Node> Obj_DownLoading;
    Ref<ScrollView> scrollview;
    /// Its node is the grid of pages.
    Ref<CenterOnChild> pager;
    /// Puts a `Picture` on the node of a page.
    Template Sp_Notices;
    Ref<Node> Obj_LeftArrow;
    Ref<Node> Obj_RightArrow;
    /// The ticked and the unticked face of "not again today".
    Ref<Node> Obj_IsNotShow;
    Ref<Node> Obj_IsShow;
  };
  explicit Container_Popup_MainNotice(Setup setup) : ui_(std::move(setup)) {}

  /// `links` holds the address behind each picture, or an empty text.
  void Open(bool is_event, const std::vector<std::string>& pictures, const std::vector<std::string>& links,
            Action<> finish);
  void Hide() override;

  void OnCenter(Node& centred);
  void OnClick_Next() { TurnTo(CurPage + 1); }
  void OnClick_Back() { TurnTo(CurPage - 1); }
  void OnClick_NotShow() { SetNotShowToday(true); }
  void OnClick_ShowAgane() { SetNotShowToday(false); }

 private:
  Node& GetNoticeSpriteObj(int index) const;
  void LoadNotice(int index, const std::string& remote_path);
  void TurnTo(int page) const;
  void SetNotShowToday(bool ticked);

  Setup ui_;
  std::vector<Ref<Picture>> NoticeList;
  Action<> onFinish;
  int CurPage = 0;
  int DownCount = 0;
  bool IsEventType = false;
  bool IsNotShowToday = false;
};

/// Celebrates a completed step for as long as the overlay's fireworks last.
class Container_Popup_StepClear : public Component {
 public:
  struct Setup {
    Ref<Label> txtComplete;
    Ref<Label> txtShadow;
    AudioClip acSound;
  };
  explicit Container_Popup_StepClear(Setup setup) : ui_(std::move(setup)) {}

  void Show(int step, const Action<>& onFinish);

 private:
  Setup ui_;
};

/// Plays a video file, in a frame or over the whole screen.
class Container_Popup_Video : public Component {
 public:
  struct Setup {
    Ref<MoviePlayManager> movieManager;
    /// As large as the screen.
    Ref<Node> texDisplay;
    Ref<Node> btnFullScreen;
    Ref<Node> btnSmallScreen;
    Ref<Node> objNotShow;
  };
  explicit Container_Popup_Video(Setup setup) : ui_(std::move(setup)) {}

  void Show(const std::string& video_path, bool isShowCheckbox, Action<> onFinish);
  void ReScaleScreen() const;

  void OnClick_SwapFullScreen();
  void OnClick_Close();
  void OnClick_NotShow();
  void OnClick_Share() const;

 private:
  Setup ui_;
  Action<> OnFinish;
  std::string Vidio_Path;
  bool IsFullScreen = false;
};

// Each builds its popup on `layer`, hidden.
Container_Popup_MainNotice& AddMainNoticePopup(Node& layer);
Container_Popup_StepClear& AddStepClearPopup(Node& layer);
Container_Popup_Video& AddVideoPopup(Node& layer);

}  // namespace lyrabee::Container
