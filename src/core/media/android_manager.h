#pragma once

#include <string>
#include <string_view>

#include "core/account/singleton.h"
#include "core/media/desktop_activity.h"

namespace lyrabee::Container {

/// The only bridge to the device's native features. It calls them by name, and their answers come back as
/// messages that name one of its operations and carry one text.
class AndroidManager : public Singleton<AndroidManager> {
 public:
  void JavaCall(std::string_view method, const JavaValues& values = {}) { jo.Call(method, values); }

  void RecogEngineStart(int step, int lesson) { JavaCall("engineStart", {step, lesson}); }
  void RecogEngineEnd() { JavaCall("EnginEnd"); }
  void ShowToast(const std::string& msg) { JavaCall("ShowToast", {msg}); }
  void ShareVideo(const std::string& path);
  /// Replaces a pending request. The path is empty when no picture was picked.
  void GetAlbumImg(Action<const std::string&> _callback);

  /// Hands an answer of the native side to the operation that it names.
  void Receive(std::string_view operation, const std::string& text);

  Action<const std::string&> OnGetAlbum_Success;

 private:
  DesktopActivity jo{{this, &AndroidManager::Receive}};
};

}  // namespace lyrabee::Container
