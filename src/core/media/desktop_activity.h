#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/action.h"

namespace lyrabee::platform {
class SpeechScorer;
}

namespace lyrabee::Container {

using JavaValue = std::variant<int, std::string>;
using JavaValues = std::vector<JavaValue>;

/// The native side of the bridge on a desktop: it has the methods of the Android activity, and answers each
/// request exactly once, in a later frame.
class DesktopActivity {
 public:
  /// Takes the name of the bridge's operation that is to hear the answer, and the answer.
  using Messenger = Action<std::string_view, const std::string&>;

  explicit DesktopActivity(Messenger send) : send_(std::move(send)) {}

  /// An unknown method, or one with the wrong arguments, is logged and ignored.
  void Call(std::string_view method, const JavaValues& values);

 private:
  const std::shared_ptr<platform::SpeechScorer>& Scorer();
  void StartEngine();
  /// Lets go of the scorer on another thread, since freeing its models takes milliseconds.
  void ReleaseScorer();
  void Score(const std::string& wav_path, const std::string& line);
  void Filter(const std::string& wav_path, int effect);
  void PickPicture() const;

  Messenger send_;
  std::shared_ptr<platform::SpeechScorer> scorer_;
  int files_filtered_ = 0;
};

}  // namespace lyrabee::Container
