#include "platform/video_file.h"

#include <algorithm>

#include "base/files.h"
#include "platform/frame_converter.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace lyrabee::platform {
namespace {

// Further ahead than this, jumping to a key frame beats decoding all the way.
constexpr double kLongestStepSeconds = 3;
// Absorbs rounding, so that a picture shows at exactly its own time stamp.
constexpr double kTimeSlack = 1e-4;

class Mp4File final : public VideoFile {
 public:
  Mp4File(std::unique_ptr<StreamDecoder> pictures, AudioClip sound)
      : pictures_(std::move(pictures)),
        sound_(std::move(sound)),
        duration_(std::max<double>(pictures_->Duration(), sound_.Length())),
        next_(pictures_->NextFrame()) {}

  double Duration() const override { return duration_; }
  const AudioClip& Sound() const override { return sound_; }

  Image PictureAt(double seconds) override {
    const bool jump = seconds + kTimeSlack < shown_since_ || seconds > asked_ + kLongestStepSeconds;
    asked_ = seconds;
    if (jump) {
      pictures_->Seek(seconds);
      next_ = pictures_->NextFrame();
    }
    AvPtr<AVFrame> due;
    bool take_any = jump || !shown_;
    while (next_ != nullptr && (take_any || TimeOf(*next_) <= seconds + kTimeSlack)) {
      take_any = false;
      due.reset(av_frame_clone(next_));
      next_ = pictures_->NextFrame();
    }
    if (due) {
      shown_ = converter_.ToImage(*due);
      shown_since_ = std::min(TimeOf(*due), seconds);
    }
    return shown_;
  }

 private:
  double TimeOf(const AVFrame& frame) const { return pictures_->Seconds(frame.best_effort_timestamp); }

  std::unique_ptr<StreamDecoder> pictures_;
  AudioClip sound_;
  double duration_;
  const AVFrame* next_;  // Decoded, but not yet due.
  FrameConverter converter_;
  Image shown_;
  double shown_since_ = 0;
  double asked_ = 0;
};

}  // namespace

std::shared_ptr<VideoFile> VideoFile::Open(const std::string& path) {
  auto bytes = files::Read(path);
  if (!bytes) return nullptr;
  const EncodedMedia media{std::make_shared<const std::string>(std::move(*bytes)), AudioFormat::kMp4};
  auto pictures = StreamDecoder::Open(media, StreamDecoder::Kind::kPictures);
  if (!pictures) return nullptr;
  auto video = std::make_shared<Mp4File>(std::move(pictures), AudioClip::Decode(files::Stem(path), media));
  return video->Duration() > 0 && video->PictureAt(0) ? video : nullptr;
}

}  // namespace lyrabee::platform
