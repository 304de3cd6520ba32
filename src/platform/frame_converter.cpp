/*
 * Converts FFmpeg's frames to images and back, scaling on the way, with one libswscale context
 * kept between calls. ToImage and ToFrame each describe their job as a Shape, and Prepare rebuilds
 * the context only when that differs from the last. Their thread counts differ, so switching
 * between the two on one converter rebuilds it.
 */
#include "platform/frame_converter.h"

#include <array>

#include "platform/drawing/qt_types.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace lyrabee::platform {
namespace {

// Brightness 0, contrast 1 and saturation 1, in the scaler's 16.16 fixed point.
constexpr int kUnchanged = 1 << 16;
// Scaling a film's picture up to the screen takes several milliseconds on one thread.
constexpr int kPictureThreads = 4;

// Runs when the last reference to the lent buffer goes, and frees nothing because the QImage owns
// the pixels.
void Forget(void* /*opaque*/, std::uint8_t* /*data*/) {}

}  // namespace

Image FrameConverter::ToImage(const AVFrame& frame, int width, int height) {
  if (width <= 0 || height <= 0) {
    width = frame.width;
    height = frame.height;
  }
  if (!Prepare({frame.width, frame.height, frame.format, width, height, AV_PIX_FMT_BGRA, kPictureThreads}))
    return {};
  // Whatever is not marked BT.709 is read as BT.601. Matrix and range are not part of the Shape,
  // so they are set for each frame; a reused scaler may still hold those of the last.
  const int* colours =
      sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601);
  sws_setColorspaceDetails(scaler_.get(), colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0,
                           kUnchanged, kUnchanged);
  // Straight into the image's own pixels, which saves copying a whole picture.
  QImage pixels(width, height, QImage::Format_RGB32);
  if (pixels.isNull()) return {};
  AvPtr<AVFrame> target(av_frame_alloc());
  target->width = width;
  target->height = height;
  target->format = AV_PIX_FMT_BGRA;
  target->data[0] = pixels.bits();
  target->linesize[0] = static_cast<int>(pixels.bytesPerLine());
  // Lent to the scaler for this call only; the image keeps the pixels.
  target->buf[0] = av_buffer_create(target->data[0], pixels.sizeInBytes(), Forget, nullptr, 0);
  if (target->buf[0] == nullptr || sws_scale_frame(scaler_.get(), target.get(), &frame) < 0) return {};
  return FromQt(std::move(pixels));
}

bool FrameConverter::ToFrame(const Image& image, AVFrame& frame) {
  if (!image ||
      !Prepare({image.Width(), image.Height(), AV_PIX_FMT_BGRA, frame.width, frame.height, frame.format})) {
    return false;
  }
  const std::array<const std::uint8_t*, AV_NUM_DATA_POINTERS> planes{image.Pixels()};
  const std::array<int, AV_NUM_DATA_POINTERS> strides{image.Stride()};
  // The result is the number of lines written, so 0 counts as failure too.
  return sws_scale(scaler_.get(), planes.data(), strides.data(), 0, image.Height(), frame.data,
                   frame.linesize) > 0;
}

bool FrameConverter::Prepare(const Shape& shape) {
  if (scaler_ && shape == shape_) return true;
  scaler_.reset(sws_alloc_context());
  // Remembered even if the setup below fails. The empty scaler_ then keeps the next call from
  // taking this shape for ready, and it tries again.
  shape_ = shape;
  if (!scaler_) return false;
  SwsContext* scaler = scaler_.get();
  const bool set = av_opt_set_int(scaler, "srcw", shape.width, 0) >= 0 &&
                   av_opt_set_int(scaler, "srch", shape.height, 0) >= 0 &&
                   av_opt_set_int(scaler, "src_format", shape.pixel_format, 0) >= 0 &&
                   av_opt_set_int(scaler, "dstw", shape.to_width, 0) >= 0 &&
                   av_opt_set_int(scaler, "dsth", shape.to_height, 0) >= 0 &&
                   av_opt_set_int(scaler, "dst_format", shape.to_format, 0) >= 0 &&
                   av_opt_set_int(scaler, "sws_flags", SWS_BILINEAR, 0) >= 0 &&
                   av_opt_set_int(scaler, "threads", shape.threads, 0) >= 0;
  if (!set || sws_init_context(scaler, nullptr, nullptr) < 0) scaler_.reset();
  return scaler_ != nullptr;
}

AvPtr<AVFrame> MakePictureFrame(int width, int height, int pixel_format) {
  AvPtr<AVFrame> frame(av_frame_alloc());
  frame->width = width;
  frame->height = height;
  frame->format = pixel_format;
  // With 0 FFmpeg chooses the alignment, so a line may be longer than the picture is wide; go by
  // linesize.
  return av_frame_get_buffer(frame.get(), 0) < 0 ? nullptr : std::move(frame);
}

}  // namespace lyrabee::platform
