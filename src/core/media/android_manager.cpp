/*
 * Sends share and album requests to the native side and routes its answers by operation name.
 * Album answers go to the stored callback, voice answers to VoiceRecogManager, and an unknown name
 * is ignored.
 */
#include "core/media/android_manager.h"

#include "base/files.h"
#include "base/text.h"
#include "core/media/voice_recog_manager.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kHashtags = "#Lyrabee #Lyrabee";
constexpr std::size_t kTitlePart = 2;

// Turns "a_b_My+Song" into "My Song". With fewer than three parts, or "uid" as the third, the
// whole name is the title.
std::string ShareTitle(const std::string& path) {
  const std::string name = text::ReplaceAll(files::Stem(path), "+", " ");
  const std::vector<std::string> parts = text::Split(name, '_');
  // The song folio's names have the word "uid" where others have their title.
  return parts.size() > kTitlePart && parts[kTitlePart] != "uid" ? parts[kTitlePart] : name;
}

}  // namespace

void AndroidManager::ShareVideo(const std::string& path) {
  JavaCall("shareVideo", {ShareTitle(path), kHashtags, path});
}

void AndroidManager::GetAlbumImg(Action<const std::string&> _callback) {
  // Stored before the call, so that even an immediate answer would find it.
  OnGetAlbum_Success = std::move(_callback);
  JavaCall("GetAlbumImg");
}

void AndroidManager::Receive(std::string_view operation, const std::string& text) {
  if (operation == "onResultImgPath") {
    OnGetAlbum_Success.RunOnce(text);
  } else if (operation == "onResultScore") {
    VoiceRecogManager::Instance().onResultScore(text);
  } else if (operation == "onRecogFail") {
    VoiceRecogManager::Instance().onRecogFail(text);
  } else if (operation == "onVoiceChangeFileSuccess") {
    VoiceRecogManager::Instance().onVoiceChangeFileSuccess(text);
  } else if (operation == "onVoiceChangeFileError") {
    VoiceRecogManager::Instance().onVoiceChangeFileError(text);
  }
}

}  // namespace lyrabee::Container
