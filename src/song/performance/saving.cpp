/*
 * Turns a finished recording into an uploaded performance, then plays it back. Encoding is a chain
 * in which each step starts from the success of the one before: voice, move into the folio, video
 * upload, thumbnail upload, report to the server. A failed voice, upload or report ends in
 * Upload_Fail, which changes the state back to Select. The path chosen in OnEncode ties the steps
 * together, and the result page reads it from the controller as ResultPath.
 */
#include "song/performance/saving.h"

#include "base/files.h"
#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/save_manager.h"
#include "core/media/android_manager.h"
#include "core/media/azure_manager.h"
#include "core/media/record_manager.h"
#include "core/net/network_manager.h"
#include "engine/background.h"
#include "platform/hardware.h"
#include "platform/machine.h"
#include "platform/mp4_writer.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"
#include "song/dancer/dancer_puppet.h"

namespace lyrabee::SongPreform {
namespace {

using namespace Container;

/// By `SongType`.
constexpr std::array kGenreNames = {"EDM",    "Rock",          "Hiphop",   "Jazz",
                                    "Reggae", "Kiddy Classic", "Marching", "Country"};
constexpr int kSecondsPerMinute = 60;
constexpr std::string_view kVideoExtension = ".mp4";
constexpr const char* kRemoteFolder = "SongPreform/";

// The bar only suggests progress: most of the way while the video goes up, and the rest when it is there.
constexpr float kUploadingProgress = 0.8F;
constexpr double kUploadingSeconds = 0.5;
constexpr double kUploadedSeconds = 0.2;

/// Slow. On failure the video stays as it was.
bool PutVoiceInto(const std::string& video, const std::string& voice) {
  // The result is written beside the video under another name and takes its place only when
  // complete, so a broken attempt never touches the original.
  const std::string dubbed = video + ".dubbed";
  const bool done =
      platform::Mp4Writer::Dub(video, AudioClip::Load(voice), dubbed) && files::Rename(dubbed, video);
  // After a successful rename there is nothing left under this name; after a failure this clears
  // the partial file.
  files::Remove(dubbed);
  return done;
}

// Outside the routine, so that the lambda is a plain function.
Wait PutVoiceInBackground(std::string video, std::string voice, const std::shared_ptr<bool>& encoded) {
  // The lambda owns both paths and a share of the flag, so the work can finish even if the page
  // and its routine are gone by then.
  return InBackground([video = std::move(video), voice = std::move(voice), encoded] {
    *encoded = PutVoiceInto(video, voice);
  });
}

}  // namespace

std::string SongPreform_Encoding::GetSongTypeString(SongType type) {
  const auto index = static_cast<std::size_t>(type);
  // A value past the last name gives an empty text instead of a read beyond the array. A negative
  // one becomes huge in the cast and is caught as well.
  return index < kGenreNames.size() ? kGenreNames[index] : "";
}

void SongPreform_Encoding::Init() {
  const SongPreform_UI& choices = *ui_.SongUI;
  SongInfo = CurrentSong();
  stVoicePath = choices.VoicePath;
  ShowOnly(ui_.arBG, 1);
  ui_.txtNick->SetText(AccountManager::Instance().GetNickname());
  ui_.txtTitle->SetText(SongInfo->Tilte);
  ui_.txtType->SetText(GetSongTypeString(choices.RecordSongType));
  ui_.txtTime->SetText(fmt::format("Performance : {}:{}", choices.RecordTime / kSecondsPerMinute,
                                   choices.RecordTime % kSecondsPerMinute));
  ui_.spPanda->Dress(DancerTemplate(SongAvatarType::Panda, choices.RecordSongType));
  ui_.spPanda->Dance(SongDanceType::Dance_1);
}

void SongPreform_Encoding::Play() {
  CommonUI::Instance().SetCommonAlpha(CommonButtonType::Home, 0);
  ActivityPanelObject::Play();
  OnEncode();
}

void SongPreform_Encoding::OnEncode() {
  const LessonManager& flow = LessonManager::Instance();
  // The base has no extension. From "folio/a" come the video "folio/a.mp4" and, in
  // UploadThumbnail, the picture "folio/a.jpg".
  std::string base = SaveManager::Instance().MakeSongFolioFilePath(flow.CurStep, flow.CurLesson);
  ui_.SongUI->ResultPath = local_output_path = base + std::string(kVideoExtension);
  // The bar must be at 0 first, because MoveTargetProgress starts from the value it finds there.
  UpdateProgress(0);
  MoveTargetProgress(kUploadingProgress, kUploadingSeconds);
  StartRoutine(CoEncode(std::move(base)));
}

Routine SongPreform_Encoding::CoEncode(std::string base) {
  // Without a chosen voice the recording is saved with the sound it has.
  if (!stVoicePath.empty()) {
    log::Info("Start Encoding");
    const auto encoded = std::make_shared<bool>(false);
    // The voice goes into the recorder's own file, so SaveVideo then moves the dubbed version. The
    // page keeps running during the wait.
    co_await PutVoiceInBackground(RecordManager::GetRecordPath(), stVoicePath, encoded);
    if (!*encoded) {
      OnFailure("The voice could not be put into the video");
      co_return;
    }
  }
  RecordManager::Instance().SaveVideo(base, {this, &SongPreform_Encoding::OnSuccess});
}

void SongPreform_Encoding::OnFailure(const std::string& msg) const {
  log::Warning("Failed = {}", msg);
  log::Warning("{}", msg);
  // The player sees the device's details, while the actual reason goes only to the log.
  PopupManager::Instance().ShowErrorMessage(
      fmt::format("Encoding not supported Device.\n[Device Info]\nName : {}\nRAM : {}\nGraphicsDivice : {}",
                  App::Machine().device.model, platform::MemoryMegabytes(), platform::kGraphicsDeviceName));
  Upload_Fail();
}

void SongPreform_Encoding::OnSuccess() {
  RecordManager::Instance().ClearTempFile();
  // When the recording could not be moved, a video saved in the same minute must not go up in its place.
  if (files::IsFile(RecordManager::GetRecordPath())) {
    Upload_Fail();
  } else {
    UploadVideo();
  }
}

void SongPreform_Encoding::UploadVideo() {
  Upload(local_output_path, {this, &SongPreform_Encoding::UploadThumbnail});
}

void SongPreform_Encoding::UploadThumbnail(const std::string& video_path) {
  MoveTargetProgress(1, kUploadedSeconds);
  // Cuts the four characters of ".mp4", which OnEncode has put there: "x/take.mp4" becomes
  // "x/take".
  const std::string base = local_output_path.substr(0, local_output_path.size() - kVideoExtension.size());
  // video_path is bound as the first argument and the thumbnail's own path arrives as the second,
  // so Upload_Success gets both.
  Upload(base + ".jpg", {this, &SongPreform_Encoding::Upload_Success, video_path});
}

void SongPreform_Encoding::Upload(const std::string& file, Action<const std::string&> onSuccess) {
  // Only the file's name is kept remotely: "a/b.mp4" goes up as "SongPreform/b.mp4".
  AzureManager::Instance().Upload(kRemoteFolder + files::Name(file), file, std::move(onSuccess),
                                  {this, &SongPreform_Encoding::Upload_Fail});
}

void SongPreform_Encoding::Upload_Success(const std::string& video_path, const std::string& thumb_path) {
  AccountManager& account = AccountManager::Instance();
  // An account without an avatar is reported with the id 0.
  const ProfileInfo* avatar = account.GetAvater();
  const LessonManager& flow = LessonManager::Instance();
  NetworkManager::Instance().Request_Study_Upload_Perform({.userIdx = account.UserID,
                                                           .avatarIdx = avatar ? avatar->Avatar_ID : 0,
                                                           .step = flow.CurStep,
                                                           .lesson = flow.CurLesson,
                                                           .title = SongInfo->Tilte,
                                                           .shareYn = ui_.SongUI->IsShareAgree ? 1 : 0,
                                                           .movieUrl = video_path,
                                                           .thumbUrl = thumb_path},
                                                          {this, &SongPreform_Encoding::End},
                                                          {this, &SongPreform_Encoding::Upload_Fail});
}

void SongPreform_Encoding::MoveTargetProgress(float value, double time) {
  // Two tweens would pull the bar to different targets. The new one starts where the bar stands,
  // so an upload done at 0.3 moves on from 0.3 without a jump.
  tweenProgress.Cancel();
  tweenProgress = tween::Value(GetNode(), ui_.ProgressBar->Value(), value, time,
                               {this, &SongPreform_Encoding::UpdateProgress});
}

void SongPreform_Encoding::UpdateProgress(float value) const {
  ui_.ProgressBar->SetValue(value);
  // Cut off, not rounded: 0.999 shows 99%, and 100% appears only at the very end.
  ui_.txtProgress->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
}

// --- The result page ---

void SongPreform_Result::Init() {
  result_path = ui_.SongUI->ResultPath;
  // The controls pass their fading on to the buttons, so both vanish and return together.
  ui_.controls->OnHideUpdate = {ui_.panelButtons, &Node::SetAlpha};
}

void SongPreform_Result::Play() {
  ActivityPanelObject::Play();
  // Skip switches these two nodes off, so a second visit has to switch them on again.
  ui_.controls->GetNode().SetActive(true);
  ui_.panelButtons->SetActive(true);
  ui_.mediaManager->loadVideoWithUrl(result_path, "", true);
  ui_.mediaManager->mediaPlayer->SetMuted(false);
  ui_.controls->OnPlay();
}

void SongPreform_Result::OnClick_Skip() {
  ui_.controls->Stop();
  // The lesson's result shows over this page, and its buttons would stand beside its own.
  ui_.controls->GetNode().SetActive(false);
  ui_.panelButtons->SetActive(false);
  End();
}

void SongPreform_Result::OnClick_Share() const {
  // Paused first, so that the video does not play on behind the sharing screen.
  ui_.controls->OnPause();
  AndroidManager::Instance().ShareVideo(result_path);
}

}  // namespace lyrabee::SongPreform
