#include "platform/video_file.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <optional>

#include "base/files.h"
#include "platform/frame_converter.h"
#include "platform/pooled_threads.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace lyrabee::platform {
namespace {

// Further ahead than this, jumping to a key frame beats decoding all the way.
constexpr double kLongestStepSeconds = 3;
// Absorbs rounding, so that a picture shows at exactly its own time stamp.
constexpr double kTimeSlack = 1e-4;
// When a picture comes due, the one after it must be known to tell whether it is due too; with two decoded
// ahead, the next one has the time that a picture shows to be made.
constexpr std::size_t kPicturesAhead = 2;
// A side longer than any screen's is not scaled to.
constexpr int kLongestSide = 8192;

/// A picture that is decoded and not shown yet.
struct Decoded {
  AvPtr<AVFrame> frame;
  double time = 0;
  /// Converted at the size wanted when it was decoded ahead; empty when it was not.
  Image image;
};

PictureSize SizeOf(const Image& image) { return {image.Width(), image.Height()}; }

class Mp4File final : public VideoFile {
 public:
  Mp4File(std::unique_ptr<StreamDecoder> pictures, AudioClip sound)
      : pictures_(std::move(pictures)),
        sound_(std::move(sound)),
        duration_(std::max<double>(pictures_->Duration(), sound_.Length())) {}
  Mp4File(const Mp4File&) = delete;
  Mp4File& operator=(const Mp4File&) = delete;
  ~Mp4File() override { StopAhead(); }

  double Duration() const override { return duration_; }
  const AudioClip& Sound() const override { return sound_; }
  PictureSize Size() const override { return own_size_; }

  Image PictureAt(double seconds, PictureSize size) override {
    const PictureSize wanted = Wanted(size);
    const bool jump = seconds + kTimeSlack < shown_since_ || seconds > asked_ + kLongestStepSeconds;
    asked_ = seconds;
    if (!jump && wanted == SizeOf(shown_) && IsStillShown(seconds)) {
      KeepAhead();
      return shown_;
    }

    StopAhead();
    if (jump) {
      pictures_->Seek(seconds);
      ahead_.clear();
      ended_ = false;
    }
    std::optional<Decoded> due;
    bool take_any = jump || !shown_frame_;
    while ((!ahead_.empty() || DecodeNext(false)) &&
           (take_any || ahead_.front().time <= seconds + kTimeSlack)) {
      take_any = false;
      due = std::move(ahead_.front());
      ahead_.pop_front();
    }
    if (due) {
      // The first picture gives the film its size, whatever its header claims.
      if (own_size_.width == 0) own_size_ = {due->frame->width, due->frame->height};
      shown_frame_ = std::move(due->frame);
      shown_ = due->image;
      shown_since_ = std::min(due->time, seconds);
    }
    wanted_ = Wanted(size);
    if (shown_frame_ && (!shown_ || SizeOf(shown_) != wanted_)) {
      shown_ = converter_.ToImage(*shown_frame_, wanted_.width, wanted_.height);
    }
    KeepAhead();
    return shown_;
  }

 private:
  PictureSize Wanted(PictureSize size) const {
    const bool usable =
        size.width > 0 && size.height > 0 && size.width <= kLongestSide && size.height <= kLongestSide;
    return usable ? size : own_size_;
  }

  /// Whether the picture shown still holds at that time, as far as is known without waiting for what is
  /// being decoded ahead.
  bool IsStillShown(double seconds) {
    const std::scoped_lock lock(mutex_);
    if (!ahead_.empty()) return ahead_.front().time > seconds + kTimeSlack;
    return ended_ && !ahead_task_.valid();
  }

  /// Decodes the next picture to the end of `ahead_`, converted if asked; false at the end of the film.
  /// Only one thread at a time decodes: the task that decodes ahead, or else `PictureAt`.
  bool DecodeNext(bool convert) {
    const AVFrame* frame = pictures_->NextFrame();
    Decoded decoded{.frame = AvPtr<AVFrame>(frame != nullptr ? av_frame_clone(frame) : nullptr)};
    if (decoded.frame) {
      decoded.time = pictures_->Seconds(frame->best_effort_timestamp);
      if (convert) decoded.image = converter_.ToImage(*frame, wanted_.width, wanted_.height);
    }
    const std::scoped_lock lock(mutex_);
    if (!decoded.frame) {
      ended_ = true;
      return false;
    }
    ahead_.push_back(std::move(decoded));
    return true;
  }

  void KeepAhead() {
    if (ahead_task_.valid() || ended_ || ahead_.size() >= kPicturesAhead) return;
    stop_ = false;
    ahead_task_ = RunPooled([this] {
      while (!stop_ && Count() < kPicturesAhead && DecodeNext(true)) {
      }
    });
  }

  /// After this, the decoder, `ahead_` and `ended_` are this thread's alone.
  void StopAhead() {
    if (!ahead_task_.valid()) return;
    stop_ = true;
    ahead_task_.get();
  }

  std::size_t Count() {
    const std::scoped_lock lock(mutex_);
    return ahead_.size();
  }

  std::unique_ptr<StreamDecoder> pictures_;
  AudioClip sound_;
  double duration_;
  /// Known from the first picture on.
  PictureSize own_size_;
  FrameConverter converter_;
  /// At which the pictures decoded ahead are converted.
  PictureSize wanted_;

  std::mutex mutex_;
  std::deque<Decoded> ahead_;  // under `mutex_` while the task runs
  bool ended_ = false;         // the same
  std::atomic<bool> stop_ = false;
  std::future<void> ahead_task_;

  AvPtr<AVFrame> shown_frame_;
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
  const std::shared_ptr<VideoFile> video =
      std::make_shared<Mp4File>(std::move(pictures), AudioClip::Decode(files::Stem(path), media));
  return video->Duration() > 0 && video->PictureAt(0) ? video : nullptr;
}

}  // namespace lyrabee::platform
