#pragma once

#include <string>

#include "base/json.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_input.h"

namespace lyrabee::Container {

/// One performance in the song gallery. It can be played when its video is in the song folio, and is greyed
/// and offers a download when it is only on the server.
class Container_SongFolios_Item : public Component {
 public:
  using PlayAction = Action<const std::string&>;

  struct Setup {
    Ref<Label> txtTitle;
    Ref<Label> txtRecordTime;
    Ref<Label> txtLesson;
    /// What it shows at first stands in for a thumbnail that cannot be had.
    Ref<Picture> spThumb;
    /// Children tap the picture: it does what the button on it does.
    Ref<Pressable> thumb_touch;
    Color remote_tint;
    Ref<Button> Btn_DownLoad;
    Ref<Node> Obj_DownLoading;
    Ref<Label> Txt_DownProgress;
    Ref<Button> Btn_Play;
    Ref<TextInput> Input_Title;
    Ref<Button> btnRename;
    Ref<Button> btnRenameDone;
  };
  /// Binds the buttons and the input.
  explicit Container_SongFolios_Item(Setup setup);

  /// From an entry of the server's list.
  void InitByRemote(const Json& entry, PlayAction onClick);
  /// From a video of the song folio that is named "LESSON_TIME_TITLE.mp4".
  void Init(const std::string& file_path, PlayAction onClick);
  void LoadThumb(const std::string& remote_path);

  void OnClick_Down();
  void OnClick_Item() const { OnClick(strLocalPath); }
  void OnClick_ChangeTitle();
  void OnClick_Change_Done();
  void Change_Perform_Finish();

  std::string Title;
  int StepNum = 0;
  /// The server's number for the performance.
  int Index = 0;

 private:
  enum class Place { kRemote, kDownloading, kLocal };

  void OnClick_Thumb();
  void ShowPlace(Place place) const;
  void ShowWhereVideoIs() const;
  void ShowProgress(int percent) const;
  void ShowThumb(const std::string& path);
  void ShowRenaming(bool renaming);
  void SetTitle(std::string title);

  Setup ui_;
  Art stand_in_thumb_;
  std::string thumb_path_;
  std::string strVideoPath;
  /// Empty when the video's address names no file.
  std::string strLocalPath;
  PlayAction OnClick;
  bool is_typing_ = false;
};

}  // namespace lyrabee::Container
