#pragma once

#include <string>
#include <vector>

#include "core/content/sami.h"
#include "engine/widgets/label.h"

namespace lyrabee {

/// Holds the cues of a caption file and shows the one of a play time. Its node is the whole view.
class MovieCaption : public Component {
 public:
  virtual void resetSMI();
  /// `IsNgui` chooses toolkit markup over rich text.
  virtual void loadSMI(const std::string& path, bool IsNgui);
  virtual void ShowCaption() { SetActive(true); }
  virtual void HideCaption();
  virtual void ToggleCaption() { SetActive(!GetNode().IsActive()); }
  /// `iTime` is in milliseconds.
  virtual void UpdateCaption(int iTime) { txt_Caption->SetText(GetCaptionText(iTime)); }

  // These append to the lists. A file that cannot be had adds nothing.
  void LoadSMIFromLocal(const std::string& path, bool IsNgui);
  bool LoadSMIFromString(std::string_view str_smi, bool IsNgui);
  Routine CoLoadSMIFromServer(std::string path);

  /// Chooses the language, and shows the view.
  void setSMIType(int index);
  void setSMIType(Caption_type caption) { setSMIType(static_cast<int>(caption)); }

  std::string GetCaptionText(int iTime) const;
  /// The last cue before the first that starts after `iTime`, or null.
  static const CaptionData* FindCaption(const std::vector<CaptionData>& listCaption, int iTime);
  /// Of the English list; null when there is no such cue.
  const CaptionData* GetCaption(int index) const;

  Caption_type eCaption = Caption_type::Eng;
  std::vector<CaptionData> listCaptionEng;
  std::vector<CaptionData> listCaptionKor;
  Ref<Label> txt_Caption;

 protected:
  explicit MovieCaption(Ref<Label> label) : txt_Caption(std::move(label)) {}
};

/// The plain view: a label that always shows.
class MovieCaption_Ugui : public MovieCaption {
 public:
  struct Setup {
    Ref<Label> txt_Caption;
  };
  explicit MovieCaption_Ugui(Setup setup) : MovieCaption(std::move(setup.txt_Caption)) {}
};

/// The view whose label hides between cues, and which says so with a toast when it is toggled.
class MovieCaption_Ngui : public MovieCaption {
 public:
  struct Setup {
    /// On a node below the view's.
    Ref<Label> txt_Caption;
    /// Optional. It holds a label, and lies outside the view so that it can show while that is hidden.
    Ref<Node> spToast;
  };
  explicit MovieCaption_Ngui(Setup setup)
      : MovieCaption(std::move(setup.txt_Caption)), spToast(std::move(setup.spToast)) {}

  /// Always uses toolkit markup.
  void loadSMI(const std::string& path, bool /*IsNgui*/) override { MovieCaption::loadSMI(path, true); }
  void ToggleCaption() override;
  void UpdateCaption(int iTime) override;

  Ref<Node> spToast;
  /// Told whether the view shows now.
  Action<bool> OnToggle;

 private:
  void ShowToast();

  Tween tweenToast;
};

/// Counts "3 2 1 Start!" towards a moment of a song, and shows its node only around that moment.
class MovieCaption_CountDown : public Component {
 public:
  struct Setup {
    Ref<Label> Txt_CountDown;
    /// Seconds from one number to the next.
    float COUNT_INTERBAL = 0.5F;
  };
  explicit MovieCaption_CountDown(Setup setup) : setup_(std::move(setup)) {}

  /// In seconds: the moment counted towards, and the play time.
  void UpdateCountDown(float startTime, float fTime);

 private:
  Setup setup_;
};

}  // namespace lyrabee
