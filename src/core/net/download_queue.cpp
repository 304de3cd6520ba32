/*
 * Fetches files one at a time. Download answers at once for an empty address or a file already
 * there; otherwise it starts CoDownLoad or, while one is running, queues the request. Each
 * CoDownLoad starts the next in line when it is done, and IsDownloading stays set until the queue
 * is empty.
 */
#include "base/files.h"
#include "base/log.h"
#include "core/net/network_manager.h"
#include "engine/background.h"
#include "engine/web_request.h"

namespace lyrabee::Container {
namespace {

/// The file appears whole or not at all: a part of one would count as downloaded for ever.
Wait StoreUnlessPresent(std::string path, std::string content) {
  return InBackground([path = std::move(path), content = std::move(content)] {
    // Looks again because the same file may have been queued twice before it existed; the second
    // download then keeps the first one's file.
    if (!files::IsFile(path) && !files::Write(path, content))
      log::Error("Exception Error : cannot write {}", path);
  });
}

}  // namespace

void NetworkManager::Download(const std::string& remote_path, const std::string& local_path,
                              Action<const std::string&> onFinish, Action<int> onProgress) {
  if (remote_path.empty()) {
    onFinish("");
    return;
  }
  if (files::IsFile(local_path)) {
    onFinish(local_path);
    return;
  }
  DownLoadInfo info{remote_path, local_path, std::move(onProgress), std::move(onFinish)};
  if (IsDownloading) {
    Queue_DownLoad.push(std::move(info));
  } else {
    StartRoutine(CoDownLoad(std::move(info)));
  }
}

void NetworkManager::DownloadCashFolder(const std::string& remote_path, Action<const std::string&> onFinish,
                                        Action<int> onProgress) {
  Download(remote_path, Path_Cash_Folder + files::Name(remote_path), std::move(onFinish),
           std::move(onProgress));
}

Routine NetworkManager::CoDownLoad(DownLoadInfo info) {
  // Set before the first wait, so that a request made meanwhile goes to the queue.
  IsDownloading = true;
  // The address may be text that another account supplied. The client fetches nothing but http and https.
  const WebRequest request(HttpRequest::Get(info.Remote_Path));
  while (!request.IsDone()) {
    // Whole percent, rounded down: 0.429 is reported as 42.
    info.OnProgress(static_cast<int>(request.Progress() * 100));
    co_await NextFrame();
  }

  if (HttpResponse& response = request.Response(); response.Ok()) {
    co_await StoreUnlessPresent(info.Local_Path, std::move(response.body));
    // The write may have failed, so the file itself decides whether OnFinish runs.
    if (files::IsFile(info.Local_Path)) info.OnFinish(info.Local_Path);
  } else {
    log::Warning("Error : {}", response.error);
  }

  // OnFinish may have asked for another download. The flag was still set then, so that request is
  // in the queue and is picked up here.
  IsDownloading = !Queue_DownLoad.empty();
  if (IsDownloading) {
    DownLoadInfo next = std::move(Queue_DownLoad.front());
    Queue_DownLoad.pop();
    StartRoutine(CoDownLoad(std::move(next)));
  }
}

}  // namespace lyrabee::Container
