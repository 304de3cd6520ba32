/*
 * Decodes one sound or picture stream through FFmpeg, either from bytes in memory or from an input
 * that is already open. Both ways of opening end in OpenCodec, which picks the stream and sets up
 * its decoder. NextFrame then draws packets from NextPacket and feeds them to the codec until a
 * frame comes out. For bytes in memory, FFmpeg reads through ReadBytes and SeekBytes, which share
 * the Cursor.
 */
#include "platform/ffmpeg.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace lyrabee::platform {
namespace {

constexpr int kIoBufferSize = 16 * 1024;
constexpr std::chrono::milliseconds kDevicePollInterval{4};
// Room for 4K; keeps a hostile header from asking for gigabytes.
constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 2304;

const char* DemuxerName(AudioFormat format) {
  switch (format) {
    case AudioFormat::kMp3:
      return "mp3";
    case AudioFormat::kMp4:
      return "mp4";
    case AudioFormat::kWav:
      break;
  }
  return "wav";
}

}  // namespace

void AvFree::operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
void AvFree::operator()(AVFormatContext* input) const { avformat_close_input(&input); }
void AvFree::operator()(AVFrame* frame) const { av_frame_free(&frame); }
void AvFree::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void AvFree::operator()(SwrContext* resampler) const { swr_free(&resampler); }
void AvFree::operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
void AvFree::operator()(AVIOContext* io) const {
  // FFmpeg may have replaced the buffer it was given, so the context's current one is freed.
  // avio_context_free does not do that itself.
  av_free(io->buffer);
  avio_context_free(&io);
}

void SilenceFfmpeg() {
  static std::once_flag once;
  std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

std::unique_ptr<StreamDecoder> StreamDecoder::Open(const EncodedMedia& media, Kind kind) {
  SilenceFfmpeg();
  auto decoder = std::make_unique<StreamDecoder>();
  decoder->cursor_.bytes = media.bytes;
  // FFmpeg keeps the address of cursor_. It stays valid because the decoder lives on the heap and
  // only the pointer to it moves.
  decoder->io_.reset(avio_alloc_context(static_cast<unsigned char*>(av_malloc(kIoBufferSize)), kIoBufferSize,
                                        0, &decoder->cursor_, ReadBytes, nullptr, SeekBytes));
  AVFormatContext* input = avformat_alloc_context();
  input->pb = decoder->io_.get();
  // On failure this call frees the context itself, so input_ takes it over only after success.
  if (avformat_open_input(&input, "", av_find_input_format(DemuxerName(media.format)), nullptr) < 0) {
    return nullptr;
  }
  // Being declared after io_, input_ is closed first, while the io_ it reads through still exists.
  decoder->input_.reset(input);
  return decoder->OpenCodec(kind) ? std::move(decoder) : nullptr;
}

std::unique_ptr<StreamDecoder> StreamDecoder::Open(AvPtr<AVFormatContext> input, Kind kind) {
  auto decoder = std::make_unique<StreamDecoder>();
  decoder->input_ = std::move(input);
  return decoder->OpenCodec(kind) ? std::move(decoder) : nullptr;
}

bool StreamDecoder::OpenCodec(Kind kind) {
  const AVMediaType type = kind == Kind::kSound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
  for (AVStream* stream : std::span(input_->streams, input_->nb_streams)) {
    // The first stream of the wanted kind wins. The demuxer drops the packets of the others,
    // further ones of the same kind included.
    if (stream_ == nullptr && stream->codecpar->codec_type == type) {
      stream_ = stream;
    } else {
      stream->discard = AVDISCARD_ALL;
    }
  }
  const AVCodec* codec = stream_ != nullptr ? avcodec_find_decoder(stream_->codecpar->codec_id) : nullptr;
  if (codec == nullptr) return false;

  codec_.reset(avcodec_alloc_context3(codec));
  packet_.reset(av_packet_alloc());
  frame_.reset(av_frame_alloc());
  if (avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0) return false;
  codec_->pkt_timebase = stream_->time_base;
  codec_->max_pixels = kMaxPixels;
  return avcodec_open2(codec_.get(), codec, nullptr) >= 0;
}

const AVPacket* StreamDecoder::NextPacket() {
  while (true) {
    // Releases the packet of the last round or call, which is why a returned packet does not
    // outlive the next call.
    av_packet_unref(packet_.get());
    const int result = av_read_frame(input_.get(), packet_.get());
    const AVIOInterruptCB& interrupt = input_->interrupt_callback;
    // EAGAIN means that the device has nothing ready yet. It is asked again after 4 ms while its
    // callback returns 0; an input without a callback gets null at once.
    if (result == AVERROR(EAGAIN) && interrupt.callback != nullptr && !interrupt.callback(interrupt.opaque)) {
      std::this_thread::sleep_for(kDevicePollInterval);
      continue;
    }
    if (result < 0) return nullptr;
    if (packet_->stream_index == stream_->index) return packet_.get();
  }
}

const AVFrame* StreamDecoder::NextFrame() {
  // Asks for a frame before sending more, since one packet can yield several.
  while (avcodec_receive_frame(codec_.get(), frame_.get()) < 0) {
    if (drained_) return nullptr;
    const AVPacket* packet = NextPacket();
    drained_ = packet == nullptr;
    // A null packet makes the codec hand out the frames it still holds back; drained_ ends the
    // loop once they are used up. The result is ignored, so a rejected packet simply leads on to
    // the next.
    avcodec_send_packet(codec_.get(), packet);
  }
  return frame_.get();
}

void StreamDecoder::Seek(double seconds) {
  // Ticks count in the stream's time base: 2 seconds at 1/48000 are 96000.
  const auto ticks = static_cast<std::int64_t>(std::max(seconds, 0.0) / av_q2d(stream_->time_base));
  av_seek_frame(input_.get(), stream_->index, ticks, AVSEEK_FLAG_BACKWARD);
  // Drops frames from before the jump and lets a drained codec take packets again.
  avcodec_flush_buffers(codec_.get());
  drained_ = false;
}

double StreamDecoder::Seconds(std::int64_t ticks) const {
  return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) * av_q2d(stream_->time_base);
}

double StreamDecoder::Duration() const { return std::max(Seconds(stream_->duration), 0.0); }

int StreamDecoder::ReadBytes(void* opaque, std::uint8_t* buffer, int size) {
  auto& cursor = *static_cast<Cursor*>(opaque);
  // With 100 bytes and the position at 90, a request for 16384 gets 10. At or past the end the
  // count is not positive, and FFmpeg wants AVERROR_EOF then, not 0.
  const std::int64_t count = std::min<std::int64_t>(size, std::ssize(*cursor.bytes) - cursor.position);
  if (count <= 0) return AVERROR_EOF;
  std::memcpy(buffer, cursor.bytes->data() + cursor.position, static_cast<std::size_t>(count));
  cursor.position += count;
  return static_cast<int>(count);
}

std::int64_t StreamDecoder::SeekBytes(void* opaque, std::int64_t offset, int whence) {
  auto& cursor = *static_cast<Cursor*>(opaque);
  // A question for the size, which must leave the position alone.
  if (whence == AVSEEK_SIZE) return std::ssize(*cursor.bytes);
  // FFmpeg's buffer turns every other kind of seek into an absolute one.
  if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  return cursor.position = offset;
}

}  // namespace lyrabee::platform
