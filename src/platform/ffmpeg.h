#pragma once

// Owners for FFmpeg's objects and the reading loop that sound, video and camera share.
// For use inside platform/ only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio_clip.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwrContext;
struct SwsContext;

namespace lyrabee::platform {

struct AvFree {
  void operator()(AVCodecContext* codec) const;
  void operator()(AVFormatContext* input) const;
  void operator()(AVFrame* frame) const;
  void operator()(AVIOContext* io) const;
  void operator()(AVPacket* packet) const;
  void operator()(SwrContext* resampler) const;
  void operator()(SwsContext* scaler) const;
};

template <class T>
using AvPtr = std::unique_ptr<T, AvFree>;

/// FFmpeg chatters on standard error about every odd file; our callers report failures themselves.
void SilenceFfmpeg();

/// Decodes the sound or the pictures of one input, frame by frame.
class StreamDecoder {
 public:
  enum class Kind { kSound, kPictures };

  /// Null when the input is broken or has no such stream.
  static std::unique_ptr<StreamDecoder> Open(const EncodedMedia& media, Kind kind);
  /// For a device opened without blocking: reading waits for it until its interrupt callback says stop.
  static std::unique_ptr<StreamDecoder> Open(AvPtr<AVFormatContext> input, Kind kind);

  /// The next frame, valid until the next call; null at the end. Damaged packets are skipped.
  const AVFrame* NextFrame();
  /// The stream's next packet, undecoded; null at the end.
  const AVPacket* NextPacket();
  /// Goes to the last key frame at or before that time.
  void Seek(double seconds);

  /// A time stamp or duration of the stream in seconds.
  double Seconds(std::int64_t ticks) const;
  /// The length that the file claims for the stream, in seconds; 0 when it names none.
  double Duration() const;

 private:
  struct Cursor {
    std::shared_ptr<const std::string> bytes;
    std::int64_t position = 0;
  };

  static int ReadBytes(void* opaque, std::uint8_t* buffer, int size);
  static std::int64_t SeekBytes(void* opaque, std::int64_t offset, int whence);
  bool OpenCodec(Kind kind);

  Cursor cursor_;
  AvPtr<AVIOContext> io_;
  AvPtr<AVFormatContext> input_;
  AvPtr<AVCodecContext> codec_;
  AvPtr<AVPacket> packet_;
  AvPtr<AVFrame> frame_;
  AVStream* stream_ = nullptr;
  bool drained_ = false;
};

}  // namespace lyrabee::platform
