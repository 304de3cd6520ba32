#pragma once

#include <memory>

#include "core/content/movie_caption.h"
#include "core/media/sound_manager.h"
#include "engine/widgets/slider.h"
#include "shell/overlay/activity_guide.h"
#include "shell/overlay/panels.h"
#include "song/dancer/dancing_avatar.h"
#include "song/fading_controls.h"
#include "song/listen/type_board.h"

namespace lyrabee::ListenPreform {

/// Listen-and-perform: the lesson's song with its lyrics and a dancing avatar. Hearing it out earns a point.
class ListenPreform_UI : public ActivityPanelObject {
 public:
  static constexpr float CONTROL_HIDE_TIME = 2;

  struct Setup {
    Ref<Slider> SliderBar;
    Ref<MovieCaption_Ngui> Caption;
    Ref<ListenPreform_TypeBoard> TypeBoard;
    Ref<Button> btnPlay;
    Ref<Button> btnPause;
    Ref<FadingControls> panelControl;
    Ref<Node> trWordGroup;
    /// Where the lesson's words are pictured, below `trWordGroup`.
    std::vector<Ref<Picture>> arWordImg;
    Ref<SongPreform_Character> Character;
    /// The two faces of the lyrics' switch. "On" shows while the lyrics do.
    Ref<Button> btnCaption_on;
    Ref<Button> btnCaption_off;
    Ref<ActivityGuide> ActGuide;
  };
  /// Binds the buttons and the slider.
  explicit ListenPreform_UI(Setup setup);

  void Init() override;
  void Play() override;
  void Hide() override;

  void InitSong(Container::SongType song_type);
  /// From the beginning.
  void PlaySong();
  void Stop();
  void Pause();
  void Resume();
  void ChangeType(Container::SongType song_type);
  static SongAvatarType GetAvater_BySongType(Container::SongType song_type);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnClick_Play();
  void OnDragStart_Slider();
  void OnDragEnd_Slider();
  void OnChangeValue_Slider(float value) const;

  Routine CoSong(AudioClip song);
  void ShowPlaying(bool playing) const;
  void ShowLyricsSwitch(bool on) const;
  void UpdateLyrics() const;

  Setup ui_;
  std::shared_ptr<Container::SongData> mSongData;
  Container::SongType CurSongType = Container::SongType::End;
  Ref<Container::SoundObject> CurMusic;
  bool IsPause = false;
  bool IsSliderDraging = false;
  /// The song's clock, in seconds. It counts game time, as the avatar does.
  float CurPlayTime = 0;
  float MaxPlayTime = 0;
};

}  // namespace lyrabee::ListenPreform
