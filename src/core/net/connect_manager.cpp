/*
 * Reads a sound's bytes from a local file or over the web, decodes them and hands the clip on.
 */
#include "core/net/connect_manager.h"

#include "base/files.h"
#include "core/content/media_readers.h"
#include "engine/web_request.h"

namespace lyrabee::Container {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

void ConnectManager::GetAudioClip(std::string path, Action<AudioClip> next) {
  StartRoutine(CoGetAudioClip(std::move(path), std::move(next)));
}

Routine ConnectManager::CoGetAudioClip(std::string path, Action<AudioClip> next) {
  std::optional<std::string> bytes;
  if (path.starts_with(kFileScheme)) {
    // Keeps the promise that the answer comes in a later frame, since reading a file involves no
    // wait of its own.
    co_await NextFrame();
    bytes = files::Read(path.substr(kFileScheme.size()));
  } else {
    const WebRequest request(HttpRequest::Get(path));
    co_await request.Finished();
    if (request.Response().Ok()) bytes = std::move(request.Response().body);
  }
  // Missing bytes give an empty clip, so the caller hears of a failure too.
  next(bytes ? AudioClip::Decode(files::Stem(path), *bytes, AudioFormatOf(path)) : AudioClip());
}

}  // namespace lyrabee::Container
