/*
 * Writes MP4 files with H.264 pictures and AAC sound, and can give an existing one new sound while
 * copying its pictures without encoding them again. Both jobs share `State`, which needs a fixed
 * order: the output, the picture track, `StartFile` with the sound track and header, then packets,
 * then `EndFile`. Sound waits in a buffer until it fills an AAC frame. A failed step clears
 * `good`, after which the writer ignores further input and `Finish` returns false.
 */
#include "platform/mp4_writer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/frame_converter.h"
#include "platform/resampler.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace lyrabee::platform {
namespace {

constexpr int kAudioBitRate = 96'000;

struct CloseOutput {
  void operator()(AVFormatContext* output) const {
    // Freeing the context does not close its file. After `EndFile` the pointer is already null,
    // and closing again does nothing.
    avio_closep(&output->pb);
    avformat_free_context(output);
  }
};

struct Track {
  AvPtr<AVCodecContext> codec;
  // Belongs to the output context, which frees it.
  AVStream* stream = nullptr;
};

AvPtr<AVCodecContext> MakeEncoder(AVCodecID id) {
  const AVCodec* encoder = avcodec_find_encoder(id);
  return AvPtr<AVCodecContext>(encoder != nullptr ? avcodec_alloc_context3(encoder) : nullptr);
}

AvPtr<AVCodecContext> MakePictureEncoder(const Mp4Settings& settings) {
  auto codec = MakeEncoder(AV_CODEC_ID_H264);
  if (!codec) return nullptr;
  codec->width = settings.width;
  codec->height = settings.height;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->colorspace = AVCOL_SPC_SMPTE170M;
  // One tick is one frame, so a frame number serves as its timestamp: at 30 frames a second, frame
  // 45 is shown at 1.5 seconds.
  codec->time_base = {1, settings.frame_rate};
  codec->framerate = {settings.frame_rate, 1};
  codec->bit_rate = settings.video_bit_rate;
  // Counted in frames: 2 seconds at 30 frames a second make 60.
  codec->gop_size = settings.key_frame_seconds * settings.frame_rate;
  // One fast thread keeps up, and leaves the other cores to the game.
  codec->thread_count = 1;
  av_opt_set(codec->priv_data, "preset", "ultrafast", 0);
  return codec;
}

AvPtr<AVCodecContext> MakeSoundEncoder(const Mp4Settings& settings) {
  auto codec = MakeEncoder(AV_CODEC_ID_AAC);
  if (!codec) return nullptr;
  // Planar floats, one plane for each channel; `EncodeSound` relies on that when it fills a frame.
  codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
  codec->sample_rate = settings.audio_frequency;
  codec->time_base = {1, settings.audio_frequency};
  codec->bit_rate = kAudioBitRate;
  av_channel_layout_default(&codec->ch_layout, settings.audio_channels);
  av_opt_set(codec->priv_data, "aac_coder", "fast", 0);
  return codec;
}

}  // namespace

struct Mp4Writer::State {
  explicit State(const Mp4Settings& settings)
      : resampler({1, settings.input_frequency}, {1, settings.audio_frequency}) {}

  bool MakeOutput() {
    AVFormatContext* context = nullptr;
    if (avformat_alloc_output_context2(&context, nullptr, "mp4", nullptr) < 0) return false;
    output.reset(context);
    return true;
  }

  /// Call it once the picture track is there.
  bool StartFile(const std::string& path, const Mp4Settings& settings) {
    // The header describes all tracks, so the sound track must be added before it is written. The
    // "file:" prefix keeps FFmpeg from taking a path with a colon for a protocol.
    return AddTrack(audio, MakeSoundEncoder(settings)) &&
           avio_open(&output->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE) >= 0 &&
           avformat_write_header(output.get(), nullptr) >= 0;
  }

  // The order matters: the resampler's tail joins the waiting sound, which goes out even as a
  // short last frame, then the encoder is drained, and only then comes the trailer. Closing is
  // checked as well, since the last buffered bytes are written there.
  bool EndFile() {
    resampler.Flush(sound);
    return EncodeSound(1) && Encode(audio, nullptr) && av_write_trailer(output.get()) >= 0 &&
           avio_closep(&output->pb) >= 0;
  }

  bool Open(const std::string& path, const Mp4Settings& settings) {
    picture = MakePictureFrame(settings.width, settings.height, AV_PIX_FMT_YUV420P);
    return picture && MakeOutput() && AddTrack(video, MakePictureEncoder(settings)) &&
           StartFile(path, settings);
  }

  bool AddSound(std::span<const float> samples) {
    resampler.Convert(samples, sound);
    return EncodeSound(audio.codec->frame_size);
  }

  bool AddTrack(Track& track, AvPtr<AVCodecContext> codec) const {
    if (!codec) return false;
    // MP4 keeps the codec's setup data in the file's header and not in the packets. The flag must
    // be set before the codec is opened, and the parameters copied afterwards, when that data
    // exists.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    track = {std::move(codec), avformat_new_stream(output.get(), nullptr)};
    // Only a wish: writing the header may change the stream's time base, which is why packets are
    // rescaled to it later.
    track.stream->time_base = track.codec->time_base;
    return avcodec_open2(track.codec.get(), nullptr, nullptr) >= 0 &&
           avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()) >= 0;
  }

  /// A null frame drains the encoder.
  bool Encode(const Track& track, const AVFrame* frame) const {
    if (avcodec_send_frame(track.codec.get(), frame) < 0) return false;
    const AvPtr<AVPacket> packet(av_packet_alloc());
    // One frame may yield no packet or several. The loop ends when the encoder wants more input
    // or, while draining, has nothing left.
    while (avcodec_receive_packet(track.codec.get(), packet.get()) >= 0) {
      // One tick, that is one frame. `Dub` adds the duration to a packet's time to learn how much
      // sound is due.
      if (&track == &video) packet->duration = 1;
      av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
      packet->stream_index = track.stream->index;
      if (av_interleaved_write_frame(output.get(), packet.get()) < 0) return false;
    }
    return true;
  }

  /// Encodes the waiting sound for as long as `least` samples of it are there.
  bool EncodeSound(int least) {
    // With AAC's usual 1024 samples a frame, 2500 waiting samples give two frames and leave 452.
    // At the end `least` is 1, and those 452 go out as a shorter frame.
    while (std::ssize(sound) >= least) {
      const AvPtr<AVFrame> frame(av_frame_alloc());
      frame->nb_samples = std::min(static_cast<int>(sound.size()), audio.codec->frame_size);
      frame->format = audio.codec->sample_fmt;
      // Counted in samples, to match the codec's time base of one over the frequency.
      frame->pts = samples_written;
      av_channel_layout_copy(&frame->ch_layout, &audio.codec->ch_layout);
      if (av_frame_get_buffer(frame.get(), 0) < 0) return false;
      for (int channel = 0; channel < frame->ch_layout.nb_channels; ++channel) {
        // The waiting sound is mono, so every channel gets the same samples.
        std::copy_n(sound.begin(), frame->nb_samples, reinterpret_cast<float*>(frame->data[channel]));
      }
      sound.erase(sound.begin(), sound.begin() + frame->nb_samples);
      samples_written += frame->nb_samples;
      if (!Encode(audio, frame.get())) return false;
    }
    return true;
  }

  std::unique_ptr<AVFormatContext, CloseOutput> output;
  Track video;
  Track audio;
  FrameConverter converter;
  AvPtr<AVFrame> picture;
  Resampler resampler;
  std::vector<float> sound;  // Less than one packet's worth.
  std::int64_t samples_written = 0;
  bool has_picture = false;
  bool good = false;
};

Mp4Writer::Mp4Writer(const std::string& path, const Mp4Settings& settings)
    : state_(std::make_unique<State>(settings)) {
  SilenceFfmpeg();
  state_->good = state_->Open(path, settings);
}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::AddPicture(const Image& picture, std::int64_t frame_number) {
  State& state = *state_;
  // The encoder may still hold the last picture's buffer. This gives the frame a new one in that
  // case, so that the next picture does not overwrite it.
  if (!state.good || av_frame_make_writable(state.picture.get()) < 0) return;
  if (!state.converter.ToFrame(picture, *state.picture)) return;
  state.picture->pts = frame_number;
  state.has_picture = true;
  state.good = state.Encode(state.video, state.picture.get());
}

void Mp4Writer::AddSound(std::span<const float> samples) {
  state_->good = state_->good && state_->AddSound(samples);
}

bool Mp4Writer::Finish() {
  State& state = *state_;
  // Taking `good` makes a second call return false without touching the file again. A recording
  // without a single picture also counts as failed.
  return std::exchange(state.good, false) && state.has_picture && state.Encode(state.video, nullptr) &&
         state.EndFile();
}

bool Mp4Writer::Dub(const std::string& source, const AudioClip& sound, const std::string& target) {
  SilenceFfmpeg();
  AVFormatContext* opened = nullptr;
  if (!sound ||
      avformat_open_input(&opened, ("file:" + source).c_str(), av_find_input_format("mp4"), nullptr) < 0)
    return false;
  const AvPtr<AVFormatContext> input(opened);
  // Expects the layout that this writer makes: pictures in the first stream, sound in the second.
  if (input->nb_streams != 2) return false;
  const AVStream& pictures = *input->streams[0];
  const AVCodecParameters& old_sound = *input->streams[1]->codecpar;
  if (old_sound.sample_rate <= 0) return false;

  // The new sound keeps the old one's frequency and channel count. The picture settings stay at
  // their defaults, because no picture is encoded here.
  const Mp4Settings settings{.audio_frequency = old_sound.sample_rate,
                             .audio_channels = old_sound.ch_layout.nb_channels,
                             .input_frequency = sound.Frequency()};
  State state(settings);
  if (!state.MakeOutput()) return false;
  AVStream& copy = *avformat_new_stream(state.output.get(), nullptr);
  copy.time_base = pictures.time_base;
  if (avcodec_parameters_copy(copy.codecpar, pictures.codecpar) < 0 || !state.StartFile(target, settings))
    return false;

  const std::vector<float> samples = sound.MonoSamples(sound.Frequency());
  std::int64_t sent = 0;
  for (const AvPtr<AVPacket> packet(av_packet_alloc()); av_read_frame(input.get(), packet.get()) >= 0;
       av_packet_unref(packet.get())) {
    if (packet->stream_index != pictures.index) continue;
    // The sample at which this picture ends: at 48000 Hz, each 1/30 second adds 1600. Pictures
    // stored out of display order could ask for less than was sent, so `sent` is the lower bound;
    // the upper one is where the sound runs out. Sound beyond the last picture is left off.
    const std::int64_t due = std::clamp<std::int64_t>(
        av_rescale_q(packet->pts + packet->duration, pictures.time_base, {1, sound.Frequency()}), sent,
        std::ssize(samples));
    // Sound goes in ahead of its picture, so both tracks advance together and the muxer need not
    // hold back long stretches of either.
    if (due > sent && !state.AddSound(std::span(samples).subspan(sent, due - sent))) return false;
    sent = due;
    av_packet_rescale_ts(packet.get(), pictures.time_base, copy.time_base);
    // The muxer takes over the packet's data and leaves the packet blank, so the loop's unref
    // matters for the old sound packets that are skipped.
    if (av_interleaved_write_frame(state.output.get(), packet.get()) < 0) return false;
  }
  return state.EndFile();
}

}  // namespace lyrabee::platform
