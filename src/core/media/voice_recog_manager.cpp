/*
 * Passes speech requests to AndroidManager and keeps the caller's actions until the bridge answers
 * through the on... methods. Scoring and filtering each have their own pair of actions, so one of
 * each can be under way at once.
 */
#include "core/media/voice_recog_manager.h"

#include "base/text.h"
#include "core/media/android_manager.h"
#include "platform/machine.h"

namespace lyrabee::Container {

void VoiceRecogManager::RecogEngineStart(int step, int lesson) {
  AndroidManager::Instance().RecogEngineStart(step, lesson);
}

void VoiceRecogManager::RecogEngineEnd() { AndroidManager::Instance().RecogEngineEnd(); }

void VoiceRecogManager::WavRecog(const std::string& _wavPath, const std::string& _recogText,
                                 Action<float> call_Success, Action<> call_Fail) {
  // Stored before the Java call, so that an answer finds them however soon it comes.
  Callback_Recog = std::move(call_Success);
  Callback_RecogFail = std::move(call_Fail);
  AndroidManager::Instance().JavaCall("WavRecog", {_wavPath, _recogText});
}

// Only forgets the actions: the Java side is not told, and a pending WavFilter request is
// untouched.
void VoiceRecogManager::RecogCancel() {
  Callback_Recog = {};
  Callback_RecogFail = {};
}

void VoiceRecogManager::WavFilter(const std::string& wavPath, int filterType,
                                  Action<const std::string&> call_Success,
                                  Action<const std::string&> call_Fail) {
  Callback_WavFilter = std::move(call_Success);
  Callback_WavFilter_Fail = std::move(call_Fail);
  AndroidManager::Instance().JavaCall("WavFilter", {wavPath, filterType});
}

std::string VoiceRecogManager::StreamingAssetPath() {
  // In a jar address, "!/" parts the archive's own path from the entry inside it.
  return "jar:file://" + App::Machine().folders.resources + "!/assets";
}

// Both actions are cleared before one runs, since it may make the next request.
void VoiceRecogManager::onResultScore(const std::string& resultScore) {
  const std::optional<double> score = text::ParseNumber(resultScore);
  if (!score || !Callback_Recog) return;
  Callback_RecogFail = {};
  Callback_Recog.RunOnce(static_cast<float>(*score));
}

void VoiceRecogManager::onRecogFail(const std::string& /*failMsg*/) {
  // After a cancel or a delivered score there is nothing left to run, and the late failure is
  // dropped.
  if (!Callback_RecogFail) return;
  Callback_Recog = {};
  Callback_RecogFail.RunOnce();
}

}  // namespace lyrabee::Container
