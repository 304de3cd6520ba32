#pragma once

#include <string>

#include "core/account/singleton.h"

namespace lyrabee::Container {

/// Speech scoring and voice filters. One request of each kind is pending: a new one takes over the answer
/// of the one before. There is no time-out.
class VoiceRecogManager : public Singleton<VoiceRecogManager> {
 public:
  void RecogEngineStart(int step, int lesson);
  void RecogEngineEnd();

  /// Scores the recording against the text, from 0 to 1.
  void WavRecog(const std::string& _wavPath, const std::string& _recogText, Action<float> call_Success,
                Action<> call_Fail);
  /// A late answer is then ignored.
  void RecogCancel();

  /// `filterType` is a `platform::VoiceEffect`. Success gives the path of a new WAV file, failure a message.
  void WavFilter(const std::string& wavPath, int filterType, Action<const std::string&> call_Success,
                 Action<const std::string&> call_Fail);

  /// The address of the assets inside an Android package.
  static std::string StreamingAssetPath();

  // The bridge's answers.
  void onResultScore(const std::string& resultScore);
  void onRecogFail(const std::string& failMsg);
  void onVoiceChangeFileSuccess(const std::string& wavPath) { Callback_WavFilter.RunOnce(wavPath); }
  void onVoiceChangeFileError(const std::string& fail_msg) { Callback_WavFilter_Fail.RunOnce(fail_msg); }

 private:
  Action<float> Callback_Recog;
  Action<> Callback_RecogFail;
  Action<const std::string&> Callback_WavFilter;
  Action<const std::string&> Callback_WavFilter_Fail;
};

}  // namespace lyrabee::Container
