/*
 * Encodes sound to MP3, and drawn pictures with sound to MP4, through FFmpeg and without touching
 * the disk. A Track collects the packets of one encoder, and a Container later takes the packets
 * of finished tracks into its streams and writes them to a string in time order. A Shot wraps a
 * video track: it is fed by AddFrame, closed by Finish, and then joined with other shots by
 * EncodeMp4 without encoding again.
 */
#include "authoring/media/encoding.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace lyrabee::authoring {
namespace {

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* thing) { Free(&thing); })>;
using Packet = Owned<AVPacket, av_packet_free>;
using RawFrame = Owned<AVFrame, av_frame_free>;

void Check(int result, const char* doing) {
  if (result < 0) throw std::runtime_error(std::string("FFmpeg failed to ") + doing);
}

/// An encoder and all that it has put out.
struct Track {
  Owned<AVCodecContext, avcodec_free_context> codec;
  std::vector<Packet> packets;

  Track(const char* encoder, int rate) {
    [[maybe_unused]] static const bool kQuiet = (av_log_set_level(AV_LOG_ERROR), true);
    const AVCodec* found = avcodec_find_encoder_by_name(encoder);
    if (found == nullptr) throw std::runtime_error(std::string("FFmpeg lacks the encoder ") + encoder);
    codec.reset(avcodec_alloc_context3(found));
    // One tick is one sample of sound or one frame of video, so timestamps are plain counts.
    codec->time_base = {1, rate};
    // The global header puts the codec's parameters in the context, from which AddStream copies
    // them to the stream.
    codec->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
    codec->thread_count = 1;
  }

  void Open() const { Check(avcodec_open2(codec.get(), nullptr, nullptr), "open an encoder"); }

  /// A null frame ends the track.
  void Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(codec.get(), frame), "encode");
    // Draining until nothing comes out makes room for the next frame. The loop allocates a new
    // packet each time, as the last one was moved into the list.
    for (Packet packet(av_packet_alloc()); avcodec_receive_packet(codec.get(), packet.get()) == 0;
         packet.reset(av_packet_alloc())) {
      packets.push_back(std::move(packet));
    }
  }
};

Track Mp3Track(const Samples& sound) {
  constexpr int kBitRate = 64000;
  constexpr int kFastestGoodSearch = 7;
  Track track("libmp3lame", kSampleRate);
  AVCodecContext& codec = *track.codec;
  codec.sample_rate = kSampleRate;
  codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
  av_channel_layout_default(&codec.ch_layout, 1);
  codec.bit_rate = kBitRate;
  codec.compression_level = kFastestGoodSearch;
  track.Open();
  // The encoder sets frame_size in Open, so that has to come first. With a frame_size of 1152,
  // 2500 samples go out as 1152, 1152 and 196.
  for (std::size_t at = 0; at < sound.size(); at += codec.frame_size) {
    const RawFrame frame(av_frame_alloc());
    frame->format = codec.sample_fmt;
    frame->ch_layout = codec.ch_layout;
    frame->nb_samples = std::min(codec.frame_size, static_cast<int>(sound.size() - at));
    frame->pts = static_cast<std::int64_t>(at);
    Check(av_frame_get_buffer(frame.get(), 0), "allocate sound");
    std::memcpy(frame->data[0], &sound[at], frame->nb_samples * sizeof(float));
    track.Encode(frame.get());
  }
  track.Encode(nullptr);
  return track;
}

/// A container written to memory. It can seek, as both formats go back to fill in their headers.
class Container {
 public:
  explicit Container(const char* format_name) {
    constexpr int kBufferSize = 1 << 14;
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, format_name, nullptr), "start a file");
    format_.reset(format);
    format->flags |= AVFMT_FLAG_BITEXACT;
    format->pb = avio_alloc_context(static_cast<unsigned char*>(av_malloc(kBufferSize)), kBufferSize, 1, this,
                                    nullptr, OnWrite, OnSeek);
  }
  Container(const Container&) = delete;
  ~Container() {
    // avio_context_free leaves the buffer alone, so that goes first, by way of pb, since FFmpeg
    // may have replaced the one from the constructor.
    av_free(format_->pb->buffer);
    avio_context_free(&format_->pb);
  }

  /// Adds a stream that plays the tracks, which have equal settings, one after another.
  void AddStream(const std::vector<const Track*>& tracks) {
    AVStream* stream = avformat_new_stream(format_.get(), nullptr);
    Check(avcodec_parameters_from_context(stream->codecpar, tracks[0]->codec.get()), "describe a stream");
    stream->time_base = tracks[0]->codec->time_base;
    stream->avg_frame_rate = tracks[0]->codec->framerate;
    std::int64_t start = 0;
    for (const Track* track : tracks) {
      for (const Packet& original : track->packets) {
        // A clone shares the data but has its own timestamps, so the track itself stays unchanged.
        Packet packet(av_packet_clone(original.get()));
        packet->stream_index = stream->index;
        packet->time_base = stream->time_base;
        packet->pts += start;
        packet->dts += start;
        packet->duration = std::max<std::int64_t>(packet->duration, 1);
        packets_.push_back(std::move(packet));
      }
      // Counts a packet as one tick, which fits video: after a shot of 50 frames the next one's
      // timestamps start at 50. Sound comes as a single track, so it starts at 0.
      start += static_cast<std::int64_t>(track->packets.size());
    }
  }

  std::string Finish() {
    // av_write_frame does not interleave, so the packets are sorted here, in seconds because the
    // streams' time bases differ.
    std::ranges::stable_sort(packets_, {}, [](const Packet& packet) {
      return static_cast<double>(packet->dts) * av_q2d(packet->time_base);
    });
    Check(avformat_write_header(format_.get(), nullptr), "write a header");
    for (const Packet& packet : packets_) {
      // Writing the header may change a stream's time base, so the conversion has to come after
      // it.
      av_packet_rescale_ts(packet.get(), packet->time_base,
                           format_->streams[packet->stream_index]->time_base);
      Check(av_write_frame(format_.get(), packet.get()), "write a packet");
    }
    Check(av_write_trailer(format_.get()), "finish a file");
    return std::move(bytes_);
  }

 private:
  static int OnWrite(void* opaque, std::uint8_t* data, int size) {
    auto& self = *static_cast<Container*>(opaque);
    // Grows the string just when the write runs past its end: 20 bytes written at 40 of 100
    // overwrite what is there and leave the size at 100.
    self.bytes_.resize(std::max(self.bytes_.size(), self.position_ + size));
    std::memcpy(&self.bytes_[self.position_], data, size);
    self.position_ += size;
    return size;
  }

  static std::int64_t OnSeek(void* opaque, std::int64_t offset, int whence) {
    if (whence != SEEK_SET) return -1;
    static_cast<Container*>(opaque)->position_ = offset;
    return offset;
  }

  std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> format_{nullptr, avformat_free_context};
  std::vector<Packet> packets_;
  std::string bytes_;
  std::size_t position_ = 0;
};

/// Converts the two rows from `y` to BT.601 luma and chroma. Unlike libswscale, it lets us skip the rows
/// in which nothing moved.
void ConvertRowPair(const std::uint8_t* pixels, std::ptrdiff_t y, const AVFrame& frame) {
  // y must be even, as two rows share one row of chroma. Red, green and blue sit at bits 16, 8 and
  // 0 of a pixel.
  const auto* __restrict upper = reinterpret_cast<const std::uint32_t*>(pixels) + y * kVideoWidth;
  const auto channel = [](std::uint32_t pixel, int shift) {
    return static_cast<std::uint16_t>((pixel >> shift) & 0xFF);
  };
  for (std::ptrdiff_t row = 0; row < 2; ++row) {
    std::uint8_t* __restrict luma = frame.data[0] + (y + row) * frame.linesize[0];
    for (int x = 0; x < kVideoWidth; ++x) {
      const std::uint32_t pixel = upper[row * kVideoWidth + x];
      // 4224 is 16 * 256 + 128, the offset of black and half a unit for rounding. White gives 220
      // * 255 + 4224 = 60324, which fits 16 bits and shifts to 235.
      luma[x] = static_cast<std::uint16_t>(66 * channel(pixel, 16) + 129 * channel(pixel, 8) +
                                           25 * channel(pixel, 0) + 4224) >>
                8;
    }
  }
  std::uint8_t* __restrict blue = frame.data[1] + y / 2 * frame.linesize[1];
  std::uint8_t* __restrict red = frame.data[2] + y / 2 * frame.linesize[2];
  for (std::ptrdiff_t x = 0; x < kVideoWidth / 2; ++x) {
    const auto mean = [&](int shift) {
      // Samples two of the block's four pixels, upper left and lower right.
      return (channel(upper[2 * x], shift) + channel(upper[kVideoWidth + 2 * x + 1], shift)) / 2;
    };
    // The weights add up to 0, so grey gives 32896 >> 8 = 128. The sums stay between 4336 and
    // 61456, within 16 unsigned bits.
    blue[x] = static_cast<std::uint16_t>(-38 * mean(16) - 74 * mean(8) + 112 * mean(0) + 32896) >> 8;
    red[x] = static_cast<std::uint16_t>(112 * mean(16) - 94 * mean(8) - 18 * mean(0) + 32896) >> 8;
  }
}

}  // namespace

std::string EncodeMp3(const Samples& sound) {
  const Track track = Mp3Track(sound);
  Container file("mp3");
  file.AddStream({&track});
  return file.Finish();
}

struct Shot::State {
  Track track{"libx264", kVideoRate};
  RawFrame frame{av_frame_alloc()};
  platform::Image previous;
};

Shot::Shot() : state_(std::make_unique<State>()) {
  AVCodecContext& codec = *state_->track.codec;
  AVFrame& frame = *state_->frame;
  frame.width = codec.width = kVideoWidth;
  frame.height = codec.height = kVideoHeight;
  frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
  frame.pts = 0;
  codec.colorspace = AVCOL_SPC_SMPTE170M;
  codec.framerate = {kVideoRate, 1};
  codec.gop_size = 5 * kVideoRate;  // bounds the work of a seek
  av_opt_set(codec.priv_data, "preset", "ultrafast", 0);
  // stitchable keeps x264 from fitting the headers to the content, so that one stream header
  // serves shots encoded apart.
  av_opt_set(codec.priv_data, "x264-params", "qp=28:ipratio=2.5:deblock=0,0:stitchable=1", 0);
  state_->track.Open();
  Check(av_frame_get_buffer(&frame, 0), "allocate a picture");
}

Shot::~Shot() = default;

void Shot::AddFrame(const platform::Image& picture, bool is_key) {
  constexpr std::size_t kRowBytes = kVideoWidth * sizeof(std::uint32_t);
  AVFrame& frame = *state_->frame;
  // The encoder may still hold the last frame. The call then copies the picture, so the rows
  // skipped below keep their earlier content.
  Check(av_frame_make_writable(&frame), "reuse a picture");
  const platform::Image before = std::exchange(state_->previous, picture);
  for (int y = 0; y < kVideoHeight; y += 2) {
    const std::size_t offset = y * kRowBytes;
    if (before && std::memcmp(before.Pixels() + offset, picture.Pixels() + offset, 2 * kRowBytes) == 0)
      continue;
    ConvertRowPair(picture.Pixels(), y, frame);
  }
  frame.pict_type = is_key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
  state_->track.Encode(&frame);
  ++frame.pts;
}

// Must come before EncodeMp4, which takes just the packets put out so far.
void Shot::Finish() { state_->track.Encode(nullptr); }

// Needs at least one shot, as AddStream describes the stream from its first track.
std::string EncodeMp4(const std::vector<Shot>& shots, const Samples& sound) {
  std::vector<const Track*> pictures;
  for (const Shot& shot : shots) pictures.push_back(&shot.state_->track);
  const Track narration = Mp3Track(sound);
  Container file("mp4");
  file.AddStream(pictures);
  file.AddStream({&narration});
  return file.Finish();
}

}  // namespace lyrabee::authoring
