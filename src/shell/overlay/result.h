#pragma once

#include <string>
#include <vector>

#include "core/account/shell_types.h"
#include "engine/node.h"
#include "platform/audio_clip.h"

namespace lyrabee {
class Label;
}

namespace lyrabee::Container {

/// The popup at the end of a stage or an activity. `CommonUI::ShowResult` opens it.
class CommonUI_Result : public Component {
 public:
  struct Setup {
    Ref<Node> objPopup;
    /// What belongs to a success and to a failure, in front of the board and behind it.
    std::vector<Ref<Node>> objSuccess;
    std::vector<Ref<Node>> objFail;
    Ref<Label> txtFeedback;
    Ref<Label> txtScore;
    Ref<Label> Txt_TryAgain;
    /// A group of buttons for each `ResultPopupType`.
    std::vector<Ref<Node>> objBtns;
    AudioClip acSuccess;
    AudioClip acFail;
    std::vector<AudioClip> arTryAgainSound;
  };
  explicit CommonUI_Result(Setup setup) : ui_(std::move(setup)) {}

  void Show(Action<> callback_retry, Action<> callback_next, ResultPopupType result_type,
            const std::string& points, const std::string& video_path);
  void ChangeType(ResultPopupType result_type);
  void Hide();

  // The caller's action runs first; then the popup hides.
  void OnRetry();
  void OnNext();
  void OnShare();

 private:
  void Praise(const std::string& points);

  Setup ui_;
  Action<> Callback_Retry;
  Action<> Callback_Next;
  std::string share_video_path;
};

}  // namespace lyrabee::Container
