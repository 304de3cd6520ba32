#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/account/singleton.h"
#include "engine/audio_source.h"

namespace lyrabee::Container {

class VideoTake;

enum class RecordFileType { None, Wav, Mp3, Mp4 };

/// Records the child: the voice alone into a clip, or a scene with the voice into an MP4 file. Without a
/// microphone it records silence of the usual length.
class RecordManager : public Singleton<RecordManager> {
 public:
  // ---- Voice ----

  /// Records the whole seconds of `_record_time` into `acRecordClip`.
  void StartRecordVoice(float _record_time, int Hz);
  /// Ends the recording and the level meter, and trims `acRecordClip`.
  void StopRecordVoice();
  /// Reports the input level, from 0 to 1, for about `_time` seconds. Without a microphone, does nothing.
  void StartSpectrum(float _time, Action<float> _onUpdate);

  /// As `SavWav::Save`, but over several frames. `_callback` runs even when nothing could be written.
  void AsyncSaveWav(const std::string& filePath, const AudioClip& clip, Action<> _callback);
  /// A path in the temporary folder, named by the time.
  std::string GetCurTimeSaveFileName(RecordFileType fileType) const;
  void ClearTempFile() const;

  /// Whether this device is known to record too quietly.
  bool IsChangeVolume() const;
  /// Scales the samples of the clip itself. One that would clip becomes 0.
  static AudioClip ChangeClipVolume(AudioClip ac, float volume);

  // ---- Video ----

  /// Films the whole screen as `record_cam` and the nodes below it fill it, unless a recording runs. The
  /// accompaniment `acMR` is not mixed in: the microphone hears it.
  void StartRecord(Node& record_cam, const AudioClip& acMR, float _record_time);
  /// `onFinish` runs once the file is at `GetRecordPath`, `onFail` when it could not be written, and neither
  /// when no recording runs.
  void StopRecord(Action<> onFinish, Action<> onFail = {});
  /// Moves the finished video, if there is one, into the song folio. `savePath` has no extension.
  void SaveVideo(const std::string& savePath, Action<> onSucess) const;

  /// Makes the folder.
  static std::string GetTempVideoPath();
  static std::string GetRecordPath() { return GetTempVideoPath() + "/screen-0.mp4"; }
  static std::string GetCameraRecordPath() { return GetTempVideoPath() + "/camera-0.mp4"; }
  static std::string GetMicRecordPath() { return GetTempVideoPath() + "/microphone-0.m4a"; }

  std::vector<std::string> VoiceAmplifyList = {"LG V498", "LG F650K", "LG P451L"};
  std::string TempFolderPath;
  /// Runs along with the recording, but mute: through speakers the live microphone would howl.
  Ref<AudioSource> audioSource;
  /// The newest recording.
  AudioClip acRecordClip;
  Action<float> OnUpdateSpectrum;

  /// Whether a video is being recorded.
  bool IsRecord = false;
  int record_time = 0;
  /// A JPEG of the video's first picture.
  std::string thumbnailImageByte;

 protected:
  void RegisterInstance() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  Routine CoSpectrum(float time);
  Routine CoSaveWav(std::string path, AudioClip clip, Action<> callback);
  float InputLevel() const;

  RoutineHandle level_meter_;
  std::shared_ptr<VideoTake> take_;
  int takes_started_ = 0;
};

}  // namespace lyrabee::Container
