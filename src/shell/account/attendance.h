#pragma once

#include <cstdint>

#include "base/json.h"
#include "engine/animation/particles.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/overlay/overlay_types.h"
#include "shell/overlay/panels.h"
#include "shell/overlay/shake.h"

namespace lyrabee::Container {

/// One day of the stamp card.
class Container_Popup_Attend_Item : public Component {
 public:
  struct Setup {
    Ref<Label> Txt_Day;
    Ref<Picture> Sp_Board;
    Ref<Picture> Sp_RewordBoard;
    /// Shown until the day is stamped.
    Ref<Node> Obj_StempIcon;
    Ref<Node> Obj_Foot;
    Ref<Node> Obj_Score;
    Color BoardColor_Nor;
    Color BoardColor_Checked;
    Color RewordBoardColor_Nor;
    Color RewordBoardColor_Checked;
    /// Builds another cell like this one.
    Template copy;
  };

  explicit Container_Popup_Attend_Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(int day, bool isChecked);
  /// Stamps the day, and lets a ghost of the cell swell and fade.
  void Show_StempMotion() { StartRoutine(CoStempMotion()); }

 private:
  Routine CoStempMotion();

  Setup ui_;
  int Day = 0;
};

/// The stamp card of the current seven days. It destroys itself when it is hidden.
class Container_Popup_Attend : public UIPanelObject {
 public:
  static constexpr int kDays = 7;

  struct Setup {
    Ref<Shake> ShakeControl;
    /// Its children are the days.
    Ref<Node> trAttendGroup;
    Ref<Node> Obj_Stemp;
    Ref<Particles> Particle;
    Ref<Label> Txt_RemainTime;
    Ref<Label> Txt_Epoint;
    Ref<Label> Txt_Ppoint;
  };

  explicit Container_Popup_Attend(Setup setup) : ui_(std::move(setup)) {}

  /// With `isMotion` the newest day gets its stamp before the child's eyes, and its reward is announced.
  /// A card without any stamp does not open.
  void Show(const Json& res, bool isMotion);
  /// Ignored while the stamp moves.
  void Hide() override;

 protected:
  void OnFixedUpdate() override;

 private:
  using UIPanelObject::Show;

  void InitAttend(const Json& res);
  void InitUI(bool isMotion);
  Routine CoMotion();

  Setup ui_;
  Ref<Container_Popup_Attend_Item> CurItem;
  int CurCount = 0;
  bool IsMotion = false;
  /// Until the end of the card's last day, in ticks of 100 ns.
  std::int64_t RemainTime = 0;
  bool IsPlaying = false;
};

/// Announces a reward, which the server has already credited. It destroys itself when it is hidden.
class Container_Popup_Reword : public UIPanelObject {
 public:
  struct Setup {
    /// Each bursts when it is shown.
    std::array<Ref<Node>, 2> arParticles;
    Ref<Node> Obj_Board;
    /// By `RewordType`.
    std::vector<Ref<Node>> arIcons;
    Ref<Label> Txt_Comment;
    Ref<Label> Txt_Count;
  };

  explicit Container_Popup_Reword(Setup setup) : ui_(std::move(setup)) {}

  void Show(RewordType reword_type, int count, const std::string& comment);
  /// Ignored while it opens.
  void Hide() override;

 private:
  using UIPanelObject::Show;

  void InitReword(RewordType reword_type, int count, const std::string& comment);
  Routine CoShow();

  Setup ui_;
  bool IsMotion = false;
};

// Both are hidden until they are shown (attendance_layout.cpp).
Container_Popup_Attend& AddAttendPopup(Node& layer);
Container_Popup_Reword& AddRewordPopup(Node& layer);

}  // namespace lyrabee::Container
