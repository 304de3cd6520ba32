/*
 * Turns the running scene into an MP4 file. Update works out how much time has passed, hands the
 * recorder at most one picture of the scene and then the voice samples not yet sent. Finish lets
 * the recorder complete the file on a worker. The recorder and renderer are shared pointers, so
 * queued work can hold on to them.
 */
#include "core/media/video_take.h"

#include <cmath>

#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/time.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

using WhenBusy = platform::Mp4Recorder::WhenBusy;

constexpr int kWidth = 1280;
constexpr int kFrameRate = 30;
constexpr int kBitRate = 5'909'760;
constexpr int kKeyFrameSeconds = 3;

}  // namespace

VideoTake::VideoTake(const std::string& path, Node& scene, AudioClip voice)
    : scene_(scene),
      voice_(std::move(voice)),
      settings_(SettingsFor(kDesignSize, voice_.Frequency())),
      recorder_(std::make_shared<platform::Mp4Recorder>(
          path, settings_, App::Machine().real_time ? WhenBusy::kDropPicture : WhenBusy::kWait)),
      start_time_(Time::UnscaledNow()) {}

void VideoTake::Update() {
  const platform::Microphone& microphone = *App::Machine().microphone;
  // When the frames fall behind, the microphone still knows the real time.
  const double seconds = std::max(Time::UnscaledNow() - start_time_,
                                  static_cast<double>(microphone.Position()) / voice_.Frequency());

  // At 30 pictures a second, 0.5 seconds gives picture 15. If the next frame comes at 0.57, it
  // gives 17, and number 16 is left out rather than made up later. Since last_picture_ starts at
  // -1, picture 0 counts as new.
  const auto picture = static_cast<std::int64_t>((seconds + Time::kTolerance) * kFrameRate);
  if (picture > last_picture_ && scene_.IsAlive()) {
    last_picture_ = picture;
    const platform::RenderTarget target{
        .width = settings_.width, .height = settings_.height, .background = kWhite};
    // The draw list is collected now, from this frame's scene; the recorder calls the drawing
    // function with that list.
    recorder_->AddPicture([renderer = renderer_, list = CollectDrawList(*scene_),
                           target] { return renderer->RenderFrame(list, target); },
                          picture);
  }

  // Once the microphone has stopped, the clock alone says how far the sound should reach.
  const std::int64_t heard =
      microphone.IsRecording() ? microphone.Position() : std::llround(seconds * voice_.Frequency());
  if (heard > samples_sent_) {
    recorder_->AddSound(voice_.Samples(samples_sent_, heard - samples_sent_));
    samples_sent_ = heard;
  }
}

void VideoTake::Finish(Action<const std::optional<std::string>&> done) {
  App::Machine().work.Compute([recorder = recorder_] { return recorder->Finish(); }, std::move(done));
}

platform::Mp4Settings VideoTake::SettingsFor(Vec2 screen, int voice_frequency) {
  // Whole-number division rounds down, then an odd height loses one more: a 2560 by 1510 screen
  // gives 755, so 754. The screen's width must be at least 1.
  const int height = static_cast<int>(screen.y) * kWidth / static_cast<int>(screen.x);
  return {.width = kWidth,
          .height = height - height % 2,
          .frame_rate = kFrameRate,
          .video_bit_rate = kBitRate,
          .key_frame_seconds = kKeyFrameSeconds,
          .audio_frequency = platform::kOutputFrequency,
          .audio_channels = platform::kOutputChannels,
          .input_frequency = voice_frequency};
}

}  // namespace lyrabee::Container
