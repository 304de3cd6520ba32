/*
 * Delivers camera pictures by polling, from a real device or from a still picture. The desktop
 * camera opens and reads its device on a thread of its own, which leaves the newest picture in
 * `newest_` for TakePicture to collect; the mutex guards that hand-over, and atomics carry the
 * state and the wish to close. The simulated camera has no thread and moves on only in Advance.
 */
#include "platform/camera.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "base/log.h"
#include "platform/frame_converter.h"
#include "platform/late_library.h"

extern "C" {
#include <libavdevice/avdevice.h>
}

namespace lyrabee::platform {
namespace {

// Registers the devices once per process, before the first lookup. A null result makes OpenDevice
// give up.
const AVInputFormat* FindDriver(const std::string& name) {
  static std::once_flag once;
  std::call_once(once, [] {
    SilenceFfmpeg();
    if (const LateLibrary devices{"libavdevice", LIBAVDEVICE_VERSION_MAJOR}) {
      LYRABEE_LATE(devices, avdevice_register_all)();
    }
  });
  return av_find_input_format(name.c_str());
}

class DesktopCamera final : public Camera {
 public:
  explicit DesktopCamera(CameraSource source) : source_(std::move(source)) {}
  ~DesktopCamera() override { Close(); }

  void Open(const Mode& mode) override {
    // The old thread must be joined first: assigning to a joinable std::thread ends the program,
    // and clearing `closing_` early could let the old reader run on.
    Close();
    closing_ = false;
    state_ = State::kOpening;
    reader_ = std::thread(&DesktopCamera::Read, this, mode);
  }

  void Close() override {
    // Raised before the join, since it both ends the read loop and interrupts a blocked FFmpeg
    // call. The state is reset after the join because Read stores kFailed as it leaves.
    closing_ = true;
    if (reader_.joinable()) reader_.join();
    newest_ = {};
    state_ = State::kClosed;
  }

  State CurrentState() const override { return state_; }

  Image TakePicture() override {
    const std::lock_guard lock(mutex_);
    return std::exchange(newest_, {});
  }

 private:
  void Read(const Mode& mode) {
    const auto device = OpenFirstDevice(mode);
    // The flag outlives a single Open, so repeated tries without a camera warn once.
    if (!device && !std::exchange(absence_logged_, true)) log::Warning("No camera was found");
    FrameConverter converter;
    while (const AVFrame* frame = device && !closing_ ? device->NextFrame() : nullptr) {
      const Image picture = converter.ToImage(*frame);
      // The conversion is done before locking, so TakePicture does not wait for it. A picture not
      // yet collected is replaced, and kRunning is set after the picture is in place, so whoever
      // sees that state first finds one waiting.
      const std::lock_guard lock(mutex_);
      newest_ = picture;
      state_ = State::kRunning;
    }
    state_ = State::kFailed;
  }

  std::unique_ptr<StreamDecoder> OpenFirstDevice(const Mode& mode) {
    // Each address is tried compressed, then plain, before the next: the four default addresses
    // allow up to eight attempts.
    for (const std::string& address : source_.addresses) {
      // Over USB most cameras reach their full rate only compressed.
      for (const bool compressed : {true, false}) {
        if (auto device = OpenDevice(address, mode, compressed)) return device;
      }
    }
    return nullptr;
  }

  std::unique_ptr<StreamDecoder> OpenDevice(const std::string& address, const Mode& mode, bool compressed) {
    const AVInputFormat* driver = FindDriver(source_.driver);
    if (driver == nullptr) return nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "video_size", fmt::format("{}x{}", mode.width, mode.height).c_str(), 0);
    av_dict_set_int(&options, "framerate", mode.frame_rate, 0);
    if (compressed) av_dict_set(&options, "input_format", "mjpeg", 0);

    AVFormatContext* input = avformat_alloc_context();
    // A camera that stalls must not be able to block `Close`.
    input->flags |= AVFMT_FLAG_NONBLOCK;
    // A nonzero answer makes FFmpeg abandon the call. The callback keeps `this`, which stays valid
    // because the destructor joins the thread.
    input->interrupt_callback = {
        [](void* self) -> int { return static_cast<DesktopCamera*>(self)->closing_; }, this};
    const int result = avformat_open_input(&input, address.c_str(), driver, &options);
    av_dict_free(&options);
    // On failure avformat_open_input has already freed the context, so it must not be freed again
    // here.
    if (result < 0) return nullptr;
    return StreamDecoder::Open(AvPtr<AVFormatContext>(input), StreamDecoder::Kind::kPictures);
  }

  CameraSource source_;
  std::atomic<State> state_ = State::kClosed;
  std::atomic<bool> closing_ = false;
  bool absence_logged_ = false;
  std::mutex mutex_;
  Image newest_;
  std::thread reader_;
};

}  // namespace

std::unique_ptr<Camera> MakeDesktopCamera(CameraSource source) {
  return std::make_unique<DesktopCamera>(std::move(source));
}

void SimulatedCamera::Show(const Image& picture) {
  view_ = picture;
  // Makes the next due picture be fitted anew from the new view.
  fitted_view_ = {};
}

void SimulatedCamera::Open(const Mode& mode) {
  // Also sets `until_next_` to 0, so the first Advance with a positive step delivers a picture at
  // once.
  Close();
  mode_ = mode;
  state_ = State::kOpening;
}

void SimulatedCamera::Close() {
  state_ = State::kClosed;
  fitted_view_ = newest_ = {};
  until_next_ = 0;
}

Image SimulatedCamera::TakePicture() { return std::exchange(newest_, {}); }

void SimulatedCamera::Advance(double seconds) {
  if (state_ != State::kOpening && state_ != State::kRunning) return;
  // Without a view the camera fails, and the check above then keeps it failed until Open is called
  // again.
  state_ = view_ ? State::kRunning : State::kFailed;
  until_next_ -= seconds;
  if (until_next_ > 0) return;
  // Adding to the remainder keeps the average rate. At 10 pictures a second and steps of 0.04 s,
  // the first step leaves -0.04 and then 0.06; the third reaches -0.02 and delivers again.
  until_next_ += 1.0 / mode_.frame_rate;
  if (!fitted_view_) fitted_view_ = view_.Shrunk(mode_.width, mode_.height);
  newest_ = fitted_view_;
}

}  // namespace lyrabee::platform
