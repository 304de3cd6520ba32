/*
 * Brings a lesson's package onto the device in a chain of steps: a size query, the consent popups,
 * the download with its progress panel, and the unpacking. The pending request in `download_`
 * links the steps and keeps a second one from starting, so a path that ends the chain has to clear
 * it. A marker file, not the lesson's folder, decides whether a lesson counts as downloaded.
 */
#include <cmath>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/account/language_manager.h"
#include "core/account/shell_link.h"
#include "core/content/data_manager.h"
#include "core/net/net_defines.h"
#include "engine/web_request.h"
#include "platform/machine.h"
#include "platform/zip_reader.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kNetworkError = "Network Error.";
constexpr double kBytesPerMegabyte = 1 << 20;
/// Unpacking holds the frame, so its message is given time to be drawn first.
constexpr float kUnpackNoticeTime = 0.1F;

std::string PackageAddress(int step, int lesson) {
  return fmt::format("{0}{1}S{2}/S{2}-L{3}.zip", NetDefines::AZURE_STORAGE_URL(),
                     NetDefines::AZURE_CONTAINER_DOWNLOAD, step, lesson);
}

/// Megabytes with at most two decimals and no trailing zeros.
std::string SizeText(std::int64_t bytes) {
  // 5,000,000 bytes are 4.768 megabytes; times 100 and rounded that is 477, shown as 4.77.
  return fmt::format("{}", std::round(static_cast<double>(bytes) / kBytesPerMegabyte * 100) / 100);
}

}  // namespace

// Lies beside the step folders, not in the lesson's own: `1_3.txt` against `1/3/`. Replacing the
// folder therefore leaves the marker alone.
std::string DataManager::MarkerPath(int step, int lesson) const {
  return fmt::format("{}{}_{}.txt", LocalDataPath, step, lesson);
}

bool DataManager::IsDownLoadedLesson(int step, int lesson) const {
  return files::IsFile(MarkerPath(step, lesson));
}

void DataManager::RemoveAllLocalData() { files::Remove(LocalDataPath); }

void DataManager::DownLoadLesson(int step, int lesson, Action<> next) {
  // Nothing blocks the screen during the size query, so a double tap gets here twice.
  if (download_) return;
  download_ = Download{step, lesson, std::move(next)};
  StartRoutine(CoFileSize());
}

Routine DataManager::CoFileSize() {
  // A HEAD request brings the headers without the package, which is enough to learn its size.
  const WebRequest query(HttpRequest::Head(PackageAddress(download_->step, download_->lesson)));
  co_await query.Finished();
  if (query.Response().Ok()) {
    // A missing or unreadable length counts as 0, and the question is still asked.
    AskConsent(
        SizeText(text::ParseInt64(query.Response().Header("Content-Length").value_or("")).value_or(0)));
  } else {
    download_.reset();
    Shell().ShowErrorMessage(kNetworkError, {});
  }
}

// `download_` stays set while the popups are open, and refusing clears it. On a local network the
// download starts at once; on other connections a further popup comes first.
void DataManager::AskConsent(const std::string& size_text) {
  const auto answered = [this](PopupResult result) {
    if (result != PopupResult::OK) {
      download_.reset();
    } else if (App::Machine().device.reachability == platform::Reachability::kLocalArea) {
      ShowDownLoadPopup();
    } else {
      Shell().ShowOkPopup(LanguageManager::Instance().GetText("popup_wifi"_key),
                          {this, [this](PopupResult) { ShowDownLoadPopup(); }});
    }
  };
  Shell().ShowChoicePopup(LanguageManager::Instance().GetText("popup_download_comment"_key, {size_text}),
                          {this, answered});
}

void DataManager::ShowDownLoadPopup() {
  Shell().ShowDownloadPanel();
  Shell().SetDownloadMessage("Lesson Data Download...");
  StartRoutine(CoLessonDownload());
}

Routine DataManager::CoLessonDownload() {
  const WebRequest package(HttpRequest::Get(PackageAddress(download_->step, download_->lesson)));
  while (!package.IsDone()) {
    Shell().UpdateDownloadProgress(package.Progress());
    co_await NextFrame();
  }
  if (!package.Response().Ok()) {
    log::Error("Error : {}", package.Response().error);
    Shell().HideDownloadPanel();
    download_.reset();
    co_return;
  }
  // A quick download may never have reported any progress.
  Shell().UpdateDownloadProgress(1);
  Shell().SetDownloadMessage("Decompression...");
  co_await Seconds(kUnpackNoticeTime);

  // Taken out before `next` runs, because `next` may ask for another lesson, and DownLoadLesson
  // ignores requests while `download_` is set.
  const Download download = *std::exchange(download_, std::nullopt);
  const bool stored = DeCompression(package.Response().body, download.step, download.lesson);
  Shell().HideDownloadPanel();
  if (stored) {
    download.next();
  } else {
    Shell().ShowErrorMessage(kNetworkError, {});
  }
}

bool DataManager::DeCompression(std::string_view file_buffer, int step, int lesson) {
  const auto unpack = [file_buffer](const std::string& folder) {
    return platform::UnpackZip(file_buffer, folder);
  };
  if (!files::WriteFolder(GetLessonPath(step, lesson), unpack)) return false;
  FreeLesson(step, lesson);  // Whatever was cached was read from the folder that has just been replaced.
  // Written last, so a first download is not marked until its folder is in place.
  return files::Write(MarkerPath(step, lesson), "done", files::Durability::kCached);
}

}  // namespace lyrabee::Container
