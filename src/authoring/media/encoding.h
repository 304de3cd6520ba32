#pragma once

#include <memory>
#include <string>
#include <vector>

#include "authoring/audio/samples.h"
#include "platform/image.h"

/// MP3 and MP4 files, made in memory. The same input always gives the same bytes.
namespace lyrabee::authoring {

/// With the header that lets a player drop the encoder's padding: lengths are exact and loops seamless.
std::string EncodeMp3(const Samples& sound);

constexpr int kVideoWidth = 1280;
constexpr int kVideoHeight = 720;
constexpr int kVideoRate = 15;

/// A run of H.264 frames that stands alone, so that the shots of one video can be encoded side by side.
class Shot {
 public:
  Shot();
  ~Shot();

  /// The picture must have the video's size. A key frame wipes out the traces of what has just passed.
  void AddFrame(const platform::Image& picture, bool is_key);
  void Finish();

 private:
  friend std::string EncodeMp4(const std::vector<Shot>& shots, const Samples& sound);
  struct State;
  std::unique_ptr<State> state_;
};

/// The finished shots one after another, over `sound`.
std::string EncodeMp4(const std::vector<Shot>& shots, const Samples& sound);

}  // namespace lyrabee::authoring
