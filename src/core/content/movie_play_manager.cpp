/*
 * Opens a video with its captions through the control bar, and watches the play time each frame to
 * end it slightly early. The player and the caption view are taken from the bar, so all of them
 * work on the same objects.
 */
#include "core/content/movie_play_manager.h"

#include "base/log.h"

namespace lyrabee {
namespace {

// A video of 10000 ms thus finishes from 9800 ms on.
constexpr float kEarlyFinishMs = 200;

}  // namespace

MoviePlayManager::MoviePlayManager(Setup setup)
    : obj_controls(std::move(setup.obj_controls)),
      mediaPlayer(obj_controls->Parts().mediaPlayer),
      caption(obj_controls->Parts().caption) {}

bool MoviePlayManager::loadVideoWithUrl(const std::string& moviePath, const std::string& smiPath,
                                        bool isAutoStart) {
  log::Debug("Video Load 정보 : \n영상경로 : {}\n자막경로 : {}\n자동 Open 여부 : {}", moviePath, smiPath,
             isAutoStart ? "True" : "False");
  const bool opened = openVideo(moviePath, isAutoStart);
  if (smiPath.empty() || !caption) {
    obj_controls->SetActive_CaptionButton(false);
  } else {
    caption->loadSMI(smiPath, false);
    obj_controls->OnCaption_On();
  }
  return opened;
}

bool MoviePlayManager::openVideo(const std::string& url, bool isAutoStart) {
  log::Debug("VideoPlay URL : {}", url);
  const bool opened = mediaPlayer->Open(url, isAutoStart);
  // Follows the player's real state, so a video that did not start shows the play button.
  obj_controls->SwapPlayButton(mediaPlayer->IsPlaying());
  return opened;
}

void MoviePlayManager::SetCaptionType(Caption_type eType) {
  if (caption) caption->setSMIType(eType);
}

void MoviePlayManager::OnUpdate() {
  const bool near_end =
      mediaPlayer->IsPlaying() && mediaPlayer->CurrentTimeMs() >= mediaPlayer->DurationMs() - kEarlyFinishMs;
  // A long frame, or the slider let go at the very end, can pass over the last stretch.
  if (isFinished || (!near_end && !mediaPlayer->HasEnded())) return;
  // Comes before the stop, since FinishPlay runs Finish only while the player still plays or has
  // ended.
  obj_controls->FinishPlay();
  obj_controls->OnStopButton();
  isFinished = true;
}

}  // namespace lyrabee
