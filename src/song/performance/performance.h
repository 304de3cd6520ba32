#pragma once

#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "shell/overlay/activity_guide.h"
#include "shell/overlay/panels.h"
#include "song/dancer/dancing_avatar.h"

namespace lyrabee::SongPreform {

using Container::SongType;

/// In the order of the panels.
enum class SongPreform_State { Select, AR_Setting, Dance_Setting, AR, Dance, Preview, Encoding, Result, End };

/// The current lesson's song.
std::shared_ptr<Container::SongData> CurrentSong();

/// The song performance's controller: it shows one panel at a time, and holds the choices that they share.
class SongPreform_UI : public Component {
 public:
  struct Setup {
    /// Its children are the panels, by state.
    Ref<Node> trPanels;
  };
  explicit SongPreform_UI(Setup setup) : trPanels(std::move(setup.trPanels)) {}

  void ChangeState(SongPreform_State state);
  /// Also drops the dances that were picked, for the default plan of that genre.
  void ChangeSongType(SongType song_type);

  /// During a panel's `Init` it is still the state that is being left.
  SongPreform_State CurState = SongPreform_State::Select;
  /// The sticker; 0 for none.
  int AR_Index = 0;
  SongType RecordSongType = SongType::End;
  /// The saved video.
  std::string ResultPath;
  /// The WAV file of the voice that was chosen in the preview.
  std::string VoicePath;
  SongAvatarType AvatarType = SongAvatarType::Panda;
  int BG_Index = 0;
  /// Whole seconds of the last complete recording.
  int RecordTime = 0;
  bool IsShareAgree = false;
  /// Its plan is the one that the set-up edits and the recording dances.
  Ref<SongPreform_Character> Character;

 protected:
  void OnStart() override;

 private:
  Action<> EndActionOf(SongPreform_State state);

  Ref<Node> trPanels;
  std::vector<Ref<ActivityPanelObject>> arPanels;
};

/// The start page: avatar or camera, and then the pages that show how it is done.
class SongPreform_Select : public ActivityPanelObject {
 public:
  struct Setup {
    Ref<Label> txtSongTitle;
    Ref<ActivityGuide> ActGuide;
    Ref<Node> ObjSelect;
    Ref<Node> objRecordGuide;
    Ref<Node> Obj_ARGuide;
    Ref<SongPreform_UI> SongUI;
  };
  explicit SongPreform_Select(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  void OnClick_Type_3D() { Choose(SongPreform_State::Dance_Setting); }
  void OnClick_Type_AR() { Choose(SongPreform_State::AR_Setting); }
  void OnClick_Next();
  void OnClick_Type_ARGuide() const { ui_.SongUI->ChangeState(SelState); }

 private:
  void Choose(SongPreform_State set_up);
  void ShowPage(const Ref<Node>& page) const;

  Setup ui_;
  SongPreform_State SelState = SongPreform_State::Dance_Setting;
};

/// Shows a background for as long as its own node is shown. Several pages can share one that way.
class SongPreform_Filter : public Component {
 public:
  struct Setup {
    Ref<Node> objBG;
  };
  explicit SongPreform_Filter(Setup setup) : objBG(std::move(setup.objBG)) {}

 protected:
  void OnEnable() override { objBG->SetActive(true); }
  void OnDisable() override { objBG->SetActive(false); }

 private:
  Ref<Node> objBG;
};

}  // namespace lyrabee::SongPreform
