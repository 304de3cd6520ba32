#pragma once

#include <array>

#include "core/content/movie_play_manager.h"
#include "song/performance/dance_page.h"

namespace lyrabee::SongPreform {

/// Puts the chosen voice into the video, moves that into the song folio, uploads it and tells the server.
/// It ends when the server has accepted; any failure leads back to the start page.
class SongPreform_Encoding : public ActivityPanelObject {
 public:
  struct Setup {
    Ref<Label> txtProgress;
    Ref<Slider> ProgressBar;
    Ref<DanceDummy> spPanda;
    /// The first is hidden, and the second shown.
    std::array<Ref<Node>, 2> arBG;
    Ref<Label> txtNick;
    Ref<Label> txtTitle;
    Ref<Label> txtType;
    Ref<Label> txtTime;
    Ref<SongPreform_UI> SongUI;
  };
  explicit SongPreform_Encoding(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  void Play() override;

  /// The genre as the card names it.
  static std::string GetSongTypeString(SongType type);

 private:
  void OnEncode();
  Routine CoEncode(std::string base);
  void OnFailure(const std::string& msg) const;
  void OnSuccess();
  void UploadVideo();
  void UploadThumbnail(const std::string& video_path);
  void Upload(const std::string& file, Action<const std::string&> onSuccess);
  void Upload_Success(const std::string& video_path, const std::string& thumb_path);
  void Upload_Fail() const { ui_.SongUI->ChangeState(SongPreform_State::Select); }
  void MoveTargetProgress(float value, double time);
  void UpdateProgress(float value) const;

  Setup ui_;
  std::shared_ptr<Container::SongData> SongInfo;
  std::string stVoicePath;
  std::string local_output_path;
  Tween tweenProgress;
};

/// Plays the saved video until the child moves on.
class SongPreform_Result : public ActivityPanelObject {
 public:
  struct Setup {
    Ref<MoviePlayManager> mediaManager;
    Ref<MovieControl_Ngui> controls;
    /// Share and Skip. They fade with the video's controls.
    Ref<Node> panelButtons;
    Ref<SongPreform_UI> SongUI;
  };
  explicit SongPreform_Result(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  void Play() override;
  void OnClick_Skip();
  void OnClick_Share() const;

 private:
  Setup ui_;
  std::string result_path;
};

}  // namespace lyrabee::SongPreform
