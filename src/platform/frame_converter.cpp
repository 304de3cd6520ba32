#include "platform/frame_converter.h"

#include <array>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace lyrabee::platform {
namespace {

// Brightness 0, contrast 1 and saturation 1, in the scaler's 16.16 fixed point.
constexpr int kUnchanged = 1 << 16;

}  // namespace

Image FrameConverter::ToImage(const AVFrame& frame) {
  if (!pixels_ || pixels_->width != frame.width || pixels_->height != frame.height) {
    pixels_ = MakePictureFrame(frame.width, frame.height, AV_PIX_FMT_BGRA);
  }
  if (!pixels_ || !Prepare(frame.width, frame.height, frame.format, *pixels_)) return {};
  const int* colours =
      sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601);
  sws_setColorspaceDetails(scaler_.get(), colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0,
                           kUnchanged, kUnchanged);
  sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, pixels_->data, pixels_->linesize);
  return Image::FromPixels(frame.width, frame.height, pixels_->data[0], pixels_->linesize[0],
                           PixelFormat::kBgrx);
}

bool FrameConverter::ToFrame(const Image& image, AVFrame& frame) {
  if (!image || !Prepare(image.Width(), image.Height(), AV_PIX_FMT_BGRA, frame)) return false;
  const std::array<const std::uint8_t*, AV_NUM_DATA_POINTERS> planes{image.Pixels()};
  const std::array<int, AV_NUM_DATA_POINTERS> strides{image.Stride()};
  return sws_scale(scaler_.get(), planes.data(), strides.data(), 0, image.Height(), frame.data,
                   frame.linesize) > 0;
}

bool FrameConverter::Prepare(int width, int height, int pixel_format, const AVFrame& target) {
  scaler_.reset(sws_getCachedContext(
      scaler_.release(), width, height, static_cast<AVPixelFormat>(pixel_format), target.width, target.height,
      static_cast<AVPixelFormat>(target.format), SWS_BILINEAR, nullptr, nullptr, nullptr));
  return scaler_ != nullptr;
}

AvPtr<AVFrame> MakePictureFrame(int width, int height, int pixel_format) {
  AvPtr<AVFrame> frame(av_frame_alloc());
  frame->width = width;
  frame->height = height;
  frame->format = pixel_format;
  return av_frame_get_buffer(frame.get(), 0) < 0 ? nullptr : std::move(frame);
}

}  // namespace lyrabee::platform
