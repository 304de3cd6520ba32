/*
 * Passes pictures and sound through one queue to a thread that owns the `Mp4Writer`. `Put` adds
 * pieces at one end, `Take` hands them over in the same order, and the mutex guards the queue, its
 * count and the closing flag. `Close` lets the thread empty the queue and then joins it; only
 * after that is the result read or the file removed.
 */
#include "platform/mp4_recorder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/files.h"

namespace lyrabee::platform {
namespace {

// Half a second of pictures, or 55 MB at 1280 x 720.
constexpr int kMostWaitingPictures = 15;

/// A picture or a stretch of sound.
struct Piece {
  // Empty for a stretch of sound.
  std::function<Image()> picture;
  std::int64_t frame_number = 0;
  std::vector<float> sound;
};

}  // namespace

struct Mp4Recorder::State {
  void Encode(const Mp4Settings& settings) {
    Mp4Writer writer(path, settings);
    while (const auto piece = Take()) {
      // Painting and encoding happen outside the lock, so a slow picture does not hold up `Put`
      // unless the queue is full.
      if (piece->picture) writer.AddPicture(piece->picture(), piece->frame_number);
      writer.AddSound(piece->sound);
    }
    written = writer.Finish();
  }

  /// Nothing once the recording is closed and all of it is taken.
  std::optional<Piece> Take() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return closed || !pieces.empty(); });
    // Closing does not discard what waits: the end is reported only when the queue is empty too.
    if (pieces.empty()) return std::nullopt;
    Piece piece = std::move(pieces.front());
    pieces.pop_front();
    if (piece.picture) --waiting_pictures;
    // Both sides wait on the same condition, so everyone is woken, including a `Put` that waits
    // for room.
    changed.notify_all();
    return piece;
  }

  void Put(Piece piece) {
    std::unique_lock lock(mutex);
    // Only pictures are limited. Sound is queued however far behind the encoder is, so dropped
    // pictures leave no gap in it.
    if (piece.picture) {
      const auto has_room = [this] { return waiting_pictures < kMostWaitingPictures; };
      if (!has_room() && when_busy == WhenBusy::kDropPicture) return;
      changed.wait(lock, has_room);
      ++waiting_pictures;
    }
    pieces.push_back(std::move(piece));
    changed.notify_all();
  }

  void Close() {
    {
      const std::lock_guard lock(mutex);
      closed = true;
    }
    changed.notify_all();
    encoder.join();
  }

  std::string path;
  WhenBusy when_busy = WhenBusy::kWait;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Piece> pieces;
  int waiting_pictures = 0;
  bool closed = false;
  bool written = false;
  std::thread encoder;
};

Mp4Recorder::Mp4Recorder(std::string path, const Mp4Settings& settings, WhenBusy when_busy)
    : state_(std::make_unique<State>()) {
  state_->path = std::move(path);
  state_->when_busy = when_busy;
  // The thread starts last, because `Encode` reads `path` at once and without the lock.
  state_->encoder = std::thread(&State::Encode, state_.get(), settings);
}

Mp4Recorder::~Mp4Recorder() {
  // After `Finish` the thread has been joined, and the file is the caller's to keep.
  if (!state_->encoder.joinable()) return;
  state_->Close();
  files::Remove(state_->path);
}

void Mp4Recorder::AddPicture(Image picture, std::int64_t frame_number) {
  AddPicture([picture = std::move(picture)] { return picture; }, frame_number);
}

void Mp4Recorder::AddPicture(std::function<Image()> paint, std::int64_t frame_number) {
  state_->Put({.picture = std::move(paint), .frame_number = frame_number});
}

void Mp4Recorder::AddSound(std::vector<float> samples) { state_->Put({.sound = std::move(samples)}); }

std::optional<std::string> Mp4Recorder::Finish() {
  // Joining makes `written` readable without the lock. It also means that this may be called only
  // once.
  state_->Close();
  if (state_->written) return state_->path;
  files::Remove(state_->path);
  return std::nullopt;
}

}  // namespace lyrabee::platform
