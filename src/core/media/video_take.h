#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"
#include "platform/audio_clip.h"
#include "platform/mp4_recorder.h"
#include "platform/renderer.h"

namespace lyrabee::Container {

/// One video in the making: feeds the MP4 recorder with pictures of a subtree and the microphone's sound,
/// both by one clock.
class VideoTake {
 public:
  /// `voice` is the clip that the microphone has just begun to fill.
  VideoTake(const std::string& path, Node& scene, AudioClip voice);

  /// Call it at the end of every frame.
  void Update();
  /// Completes the file in the background. `done` gets its path, or nothing when it could not be written.
  void Finish(Action<const std::optional<std::string>&> done);

  /// The width is fixed, and the height the even number that best keeps the screen's shape.
  static platform::Mp4Settings SettingsFor(Vec2 screen, int voice_frequency);

 private:
  Ref<Node> scene_;
  AudioClip voice_;
  platform::Mp4Settings settings_;
  std::shared_ptr<platform::Mp4Recorder> recorder_;
  /// Draws on the recorder's thread, which leaves the frame's time to the screen.
  std::shared_ptr<platform::Renderer> renderer_ =
      std::make_shared<platform::Renderer>(0, platform::Renderer::Pace::kPatient);
  double start_time_;
  std::int64_t last_picture_ = -1;
  std::int64_t samples_sent_ = 0;
};

}  // namespace lyrabee::Container
