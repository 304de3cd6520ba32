/*
 * Films a scene together with the microphone into an MP4 file. StartRecord starts the voice and a
 * VideoTake, OnLateUpdate feeds the take once a frame, and StopRecord lets it finish and moves its
 * file to the fixed path from which SaveVideo picks it up. IsRecord and take_ are set and cleared
 * together, so a second start or stop does nothing.
 */
#include "base/files.h"
#include "base/log.h"
#include "core/account/save_manager.h"
#include "core/media/record_manager.h"
#include "core/media/video_take.h"
#include "engine/canvas.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

constexpr int kVoiceFrequency = 16000;

}  // namespace

void RecordManager::StartRecord(Node& record_cam, const AudioClip& /*acMR*/, float _record_time) {
  if (std::exchange(IsRecord, true)) return;
  log::Debug("---------- RecordManager>StartRecord !");
  // An app that was killed while recording has left its file.
  if (takes_started_ == 0) files::Remove(GetTempVideoPath());
  // A time of 4.2 gives 5 here and 6 for the microphone, so the voice does not run out before the
  // picture.
  record_time = static_cast<int>(_record_time) + 1;
  StartRecordVoice(static_cast<float>(record_time + 1), kVoiceFrequency);
  // Each take has its own file, since the one before may still be finishing.
  const std::string path = fmt::format("{}/take-{}.mp4", GetTempVideoPath(), ++takes_started_);
  take_ = std::make_shared<VideoTake>(path, record_cam, acRecordClip);
  // Cleared at once, so that the last video's picture is not saved with this one while the new
  // JPEG is in the making.
  thumbnailImageByte.clear();
  // The draw list is collected here, in the capture, and so shows the scene as it is now; drawing
  // and encoding are left to the job.
  App::Machine().work.Compute(
      [list = CollectDrawList(record_cam)] {
        return platform::Renderer().Render(list, {.background = kWhite}).EncodeJpeg();
      },
      Action<std::string>{this, [this](std::string jpeg) { thumbnailImageByte = std::move(jpeg); }});
}

void RecordManager::OnLateUpdate() {
  if (take_) take_->Update();
}

void RecordManager::StopRecord(Action<> onFinish, Action<> onFail) {
  if (!std::exchange(IsRecord, false)) return;
  log::Debug("---------- RecordManager>StopRecord !");
  // Stopped directly, because StopRecordVoice would also trim acRecordClip.
  App::Machine().microphone->Stop();
  audioSource->Stop();
  // take_ is emptied before Finish runs, so OnLateUpdate leaves the take alone and a new recording
  // can start while this one is finishing.
  std::exchange(take_, nullptr)->Finish({this, [onFinish, onFail](const std::optional<std::string>& file) {
                                           // The path is the same for every take, so a finished
                                           // video takes the place of the one before unless
                                           // SaveVideo has moved it.
                                           if (!file || !files::Rename(*file, GetRecordPath())) {
                                             log::Error("The video recording could not be written");
                                             onFail();
                                             return;
                                           }
                                           log::Debug("Saved recording to: {}", GetRecordPath());
                                           onFinish();
                                         }});
}

void RecordManager::SaveVideo(const std::string& savePath, Action<> onSucess) const {
  SaveManager::Instance().SaveSongFolio(savePath, GetRecordPath(), thumbnailImageByte);
  onSucess();
}

std::string RecordManager::GetTempVideoPath() {
  std::string folder = App::Machine().folders.cache + "/TempVideo";
  files::MakeFolders(folder);
  return folder;
}

}  // namespace lyrabee::Container
