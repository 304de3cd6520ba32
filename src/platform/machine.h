#pragma once

#include <memory>

#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/device_info.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/microphone.h"
#include "platform/preferences.h"
#include "platform/queued_answers.h"
#include "platform/speaker.h"
#include "platform/work_queue.h"

namespace lyrabee::platform {

/// Everything that the app uses of the machine it runs on. It outlives the app that is given it.
/// `DesktopMachine` holds the real devices and `SimulatedMachine` their twins.
class Machine {
 public:
  virtual ~Machine() = default;
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  /// Keeps the devices going. Call it once a frame, whatever the time scale.
  void Advance(double seconds);

  /// False when the frames are the only clock: then nothing may be dropped for being late.
  const bool real_time;

  const Folders folders;
  Preferences preferences;
  DeviceInfo device;
  Clock clock;

  std::unique_ptr<Speaker> speaker;
  std::unique_ptr<Microphone> microphone;
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<Camera> camera;

  /// Always empty on a real machine.
  QueuedAnswers answers;

  HttpClient http{work, /*repeatable=*/!real_time};

  /// Last, so that running work ends before the devices go.
  WorkQueue work;

 protected:
  Machine(bool real_time, const Folders& folders)
      : real_time(real_time), folders(folders), preferences(folders.data) {}
};

class DesktopMachine final : public Machine {
 public:
  explicit DesktopMachine(const Folders& folders);
};

}  // namespace lyrabee::platform
