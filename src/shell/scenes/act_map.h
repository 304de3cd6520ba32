#pragma once

#include <array>
#include <memory>

#include "core/content/song_data.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "shell/scenes/study_map.h"
#include "shell/widgets/avatar_face.h"

namespace lyrabee::Container {

class Beacon;
class Container_Act_Map;

/// One activity's button. A locked one still takes taps, to say why it does not open.
class Container_Act_Button : public Component {
 public:
  struct Setup {
    Ref<Picture> icon;
    Color locked_tint;
    Ref<Node> objClear;
    Ref<Node> objLock;
    Ref<Beacon> beacon;
  };
  explicit Container_Act_Button(Setup setup) : ui_(std::move(setup)) {}

  void Init(Container_Act_Map& act_map, int step, int lesson, int act, bool IsEnable);
  void OnStartActivity();
  void SetPressed(bool pressed);

 private:
  Setup ui_;
  Ref<Container_Act_Map> ActMap;
  int StepNum = 0;
  int LessonNum = 0;
  int ActNum = 0;
  bool IsLocked = false;
};

/// Makes the button on its node stand for a genre.
class Container_Act_BGMButton : public Component {
 public:
  struct Setup {
    Ref<Label> txtType;
  };
  explicit Container_Act_BGMButton(Setup setup) : txtType(setup.txtType) {}

  void Init(SongType type, Action<SongType> btn_callback);
  static std::string GetSongTypeName(SongType type);
  void OnClickButton() const { Btn_callback(CurType); }

 private:
  Ref<Label> txtType;
  SongType CurType = SongType::End;
  Action<SongType> Btn_callback;
};

/// The seven activities of one lesson, with its song playing.
class Container_Act_Map : public StudyMap {
 public:
  struct Setup {
    /// Dresses the screen as the world of a step.
    Action<int> show_step;
    Ref<Label> txtLesosn;
    Ref<Label> txtTitle;
    /// By `SongType`. Each has the states "Dance" and "Still".
    std::vector<Ref<Animator>> arCharacters;
    Ref<Node> objPlay;
    Ref<Node> objStop;
    /// By `ActivityIndex`.
    std::vector<Ref<Container_Act_Button>> arActBtns;
    Ref<Label> txtScore;
    Ref<Node> objNextLesson;
    Ref<Node> objBeforeLesson;
    Ref<Node> ObjFace;
    Ref<Container_Character_Face> face;
    Template Panel_Tutorial;
    Ref<UITooltipObject> ToolTip;
  };
  explicit Container_Act_Map(Setup setup)
      : StudyMap(setup.ToolTip, GLOBAL::SAVE_TUTORIAL_ACT, GLOBAL::SAVE_STUDY_TYPE_ACT),
        ui_(std::move(setup)) {}

  void Show() override;
  void Hide() override;

  // The song. The two buttons switch it for this visit, and leave the setting alone.
  void InitSong();
  void ChangeBGM(SongType type);
  void PlayBGM();
  void StopBGM();
  void OnCenterType(Node& centred);

  void MoveLesson(int lesson);
  void OnClick_Next() { MoveLesson(LessonNum + 1); }
  void OnClick_Before() { MoveLesson(LessonNum - 1); }
  void OnClick_ScoreBord();
  void OnClickCloese() { MainUI->ChangeState(Container_Main_State::LessonMap, {.step = StepNum}); }

 protected:
  void OnDestroy() override { StopSong(); }

 private:
  void PlaceFace() const;
  void ShowMusicOn(bool on) const;
  void SetDancing(bool dancing) const;
  void StopSong();

  Setup ui_;
  int StepNum = 1;
  int LessonNum = 1;
  /// Held only while the map shows.
  std::shared_ptr<SongData> SongInfo;
  Ref<SoundObject> CurBGM;
  SongType CurSongType = SongType::End;
};

void BuildActMap(Node& screen);

}  // namespace lyrabee::Container
