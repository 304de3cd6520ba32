#pragma once

#include <vector>

#include "song/performance/performance.h"

namespace lyrabee::SongPreform {

/// A set-up panel: pages that lead, by Prev and Next, from the start page to a recording.
class SetupWizard : public ActivityPanelObject {
 public:
  struct Setup {
    /// Its children are the pages, in order.
    Ref<Node> trPages;
    Ref<SongPreform_UI> SongUI;
  };

  /// It opens on its last page for a child who comes back from its recording.
  void Init() override;
  void Play() override;
  void ChangePage(int page);
  void OnClick_Prev();
  void OnClick_Next();

 protected:
  SetupWizard(Setup setup, SongPreform_State recording) : ui_(std::move(setup)), recording_(recording) {}

  virtual void LeaveLastPage() {}
  void HidePages() const;

 private:
  int LastPage() const { return static_cast<int>(arPages.size()) - 1; }

  Setup ui_;
  SongPreform_State recording_;
  std::vector<Ref<UIPanelObject>> arPages;
  int CurPage = 0;
};

/// Sticker, then genre.
class SongPreform_AR_Setting : public SetupWizard {
 public:
  explicit SongPreform_AR_Setting(Setup setup) : SetupWizard(std::move(setup), SongPreform_State::AR) {}

 protected:
  /// The genre's song must not play on into the recording.
  void LeaveLastPage() override { HidePages(); }
};

/// Avatar, background, genre, then dances.
class SongPreform_Dance_Setting : public SetupWizard {
 public:
  explicit SongPreform_Dance_Setting(Setup setup) : SetupWizard(std::move(setup), SongPreform_State::Dance) {}
};

}  // namespace lyrabee::SongPreform
