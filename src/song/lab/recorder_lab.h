#pragma once

#include <memory>
#include <vector>

#include "core/media/sound_manager.h"
#include "platform/clock.h"
#include "platform/mp4_recorder.h"

namespace lyrabee {

/// Films the whole screen with the app's own sounds, straight through the MP4 recorder, and tries the
/// recording service's start and stop.
class RecorderTestManager : public Component {
 public:
  struct Setup {
    int channelCount = 2;
  };
  explicit RecorderTestManager(Setup setup) : channelCount(setup.channelCount) {}

  void OnClick_RecordStart();
  /// Logs the file's path once it is written.
  void OnClick_RecordStop();
  void OnClicked_Start(Node& recCam);
  void OnClicked_Stop();

 protected:
  void OnLateUpdate() override;
  void OnDestroy() override { OnClicked_Stop(); }

 private:
  /// A playing sound, as far as it has been recorded.
  struct Heard {
    Ref<Container::SoundObject> sound;
    std::vector<float> samples;
    std::size_t position = 0;
  };

  /// The next samples of all that the sound service plays, mixed.
  std::vector<float> Listen(std::size_t count);

  int channelCount;
  /// Null unless it records.
  std::shared_ptr<platform::Mp4Recorder> recorder;
  std::vector<Heard> audioInput;
  platform::TimePoint start_;
  std::int64_t last_picture_ = -1;
  std::int64_t samples_sent_ = 0;
};

}  // namespace lyrabee
